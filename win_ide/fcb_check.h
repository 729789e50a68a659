// The start-up check of the FCB setting: runs the probe fcbs.exe when it is
// in the current directory and warns when its fcbs.dat says "0".
#pragma once

void CheckFcbs();
