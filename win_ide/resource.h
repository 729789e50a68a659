// Ids of winquillet's commands, controls and strings. The menu, the
// accelerators, the toolbar, the string table and the command table all
// key on the command ids 3072 to 3110.
#pragma once

#define IDM_NEW 3072
#define IDM_OPEN 3073
#define IDS_CLOSE 3074 /* a tooltip text without a command */
#define IDM_SAVE 3075
#define IDM_SAVEAS 3076
#define IDM_MSDOS 3077
#define IDM_PRINT 3078
#define IDM_EXIT 3079
#define IDM_UNDO 3084
#define IDM_CUT 3085
#define IDM_COPY 3086
#define IDM_PASTE 3087
#define IDM_DELETE 3088
#define IDM_SELECTALL 3089
#define IDM_FONT 3090
#define IDM_RENUMBER 3091
#define IDM_REMOVENUMBERS 3092
#define IDM_FIND 3094
#define IDM_FINDNEXT 3095
#define IDM_REPLACE 3096
#define IDM_COMPILE 3104
#define IDM_LINK 3105
#define IDM_LINKA 3106
#define IDM_RUN 3107
#define IDM_ERRORS 3108
#define IDM_HELP 3109
#define IDM_ABOUT 3110

#define IDM_FIRST IDM_NEW
#define IDM_LAST IDM_ABOUT

#define IDC_EDITOR 1
#define IDC_STATUSBAR 200
#define IDC_TOOLBAR 2048
#define IDC_PRINT_TITLE 10
