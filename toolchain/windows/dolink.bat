@echo off
rem dolink.bat NAME: links NAME.obj into the program NAME.exe and the map
rem NAME.map with the kit's linker beside this file. The linker's messages
rem go to NAME.log (wlink.bat NAME shows them). An old NAME.map and
rem NAME.exe are removed first, so neither passes for the result of a
rem failed link.
if "%~1"=="" goto usage
if exist "%~n1.map" del "%~n1.map"
if exist "%~n1.exe" del "%~n1.exe"
"%~dp0coblink.exe" -o "%~n1.exe" "%~n1.obj" >"%~n1.log" 2>&1
if errorlevel 1 goto failed
echo Linked "%~n1.exe", map in "%~n1.map"
goto end
:failed
echo Error linking "%~n1.obj": wlink.bat shows why
goto end
:usage
echo usage: dolink.bat NAME
:end
