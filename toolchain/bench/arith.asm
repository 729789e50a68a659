; arith.cob by hand: the object code a compiler makes of its loop.
;
;   PERFORM VARYING I FROM 1 BY 1 UNTIL I > 2000000
;       ADD A TO B
;       MULTIPLY 3 BY B GIVING C ROUNDED
;       SUBTRACT 1.5 FROM B
;       DIVIDE 7 INTO C ROUNDED
;   END-PERFORM.
;   DISPLAY B " " C.
;
; Items are display digits with a trailing sign byte (I has none);
; literals are unsigned digit strings. Every statement is one arithmetic
; instruction (opcode 10) and starts with its line number.

; ---- the arithmetic instruction -------------------------------------------
ARITH    = 0x5000             ; opcode 10; count of operation words << 1
ADD      = 0 << 13
SUBTRACT = 1 << 13
COMPARE  = 2 << 13
MOVE     = 3 << 13
MULTIPLY = 4 << 13
DIVIDE   = 5 << 13
WORD2    = 0x1000             ; word 1: a word 2 follows
A_PLAIN  = 0x0800             ; word 1: A has no sign byte
B_PLAIN  = 0x0400             ; word 1: B has no sign byte
RESULT   = 0x1000             ; word 2: word 3 and C follow
A_ZEROS  = 0x0800             ; word 2: A's shift inserts zeros
B_ZEROS  = 0x0400             ; word 2: B's shift inserts zeros
ROUNDED  = 0x1000             ; word 3
GREATER  = 6                  ; branch test: relation 2 (greater), sense set
DISPLAY  = 0x6810             ; opcode 13, form 2, end the line

.data
pcb:     .addr area0, items, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch
         .addr 0, ints, labels, 0
area0:   .space 16
scratch: .space 32
ints:    .word 0
labels:  .word 0
items:
i_item:  .byte "00000000"               ; I        PIC 9(8)
a_item:  .byte "00001234567+"           ; A        PIC S9(9)V99 VALUE 12345.67
b_item:  .byte "00000000000+"           ; B        PIC S9(9)V99
c_item:  .byte "000000000000000+"       ; C        PIC S9(13)V99
one:     .byte "1"
limit:   .byte "2000000"
three:   .byte "3"
l15:     .byte "15"                     ; 1.5
seven:   .byte "7"
text:    .byte "+000000000.00 +0000000000000.00"  ; what DISPLAY B " " C shows

I = 0x1000 + i_item - items
A = 0x1000 + a_item - items
B = 0x1000 + b_item - items
C = 0x1000 + c_item - items
ONE = 0x1000 + one - items
LIMIT = 0x1000 + limit - items
THREE = 0x1000 + three - items
L15 = 0x1000 + l15 - items
SEVEN = 0x1000 + seven - items
TEXT = 0x1000 + text - items

.code
         .program pcb, params
         line 8
         .word ARITH | 3 << 1, MOVE | A_PLAIN | B_PLAIN | 1 << 5 | 8, ONE, I
loop:    .word ARITH | 3 << 1, COMPARE | A_PLAIN | B_PLAIN | 8 << 5 | 7, I, LIMIT
         branch GREATER, done
         line 9                                     ; ADD A TO B
         .word ARITH | 3 << 1, ADD | 11 << 5 | 11, B, A
         line 10                                    ; MULTIPLY 3 BY B GIVING C ROUNDED
         .word ARITH | 6 << 1, MULTIPLY | WORD2 | B_PLAIN | 11 << 5 | 1, B, THREE
         .word RESULT | A_ZEROS | 1 << 5, ROUNDED | 15 << 5, C
         line 11                                    ; SUBTRACT 1.5 FROM B
         .word ARITH | 4 << 1, SUBTRACT | WORD2 | B_PLAIN | 11 << 5 | 2, B, L15
         .word B_ZEROS | 1
         line 12                                    ; DIVIDE 7 INTO C ROUNDED
         .word ARITH | 6 << 1, DIVIDE | WORD2 | B_PLAIN | 15 << 5 | 1, C, SEVEN
         .word RESULT | A_ZEROS | 1 << 5, ROUNDED | 15 << 5, C
         line 8                                     ; VARYING I BY 1
         .word ARITH | 3 << 1, ADD | A_PLAIN | B_PLAIN | 8 << 5 | 1, I, ONE
         goto loop
done:    line 14                                    ; DISPLAY B " " C
         ; the sign first, the digits around the decimal points
         .word 0xB001, B + 11, TEXT
         .word 0xB009, B, TEXT + 1
         .word 0xB002, B + 9, TEXT + 11
         .word 0xB001, C + 15, TEXT + 14
         .word 0xB00D, C, TEXT + 15
         .word 0xB002, C + 13, TEXT + 29
         .word DISPLAY, 31, TEXT, 0
         line 15
         stop
params:  .byte 0, 0
id:      .byte "ARITH ", 0, 0
         .addr 0
