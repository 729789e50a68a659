@echo off
rem wlink.bat NAME: shows the linker's messages of the last link of NAME.
if "%~1"=="" goto usage
if not exist "%~n1.log" goto none
type "%~n1.log"
goto end
:none
echo No link of "%~n1" to show: run dolink.bat first
goto end
:usage
echo usage: wlink.bat NAME
:end
