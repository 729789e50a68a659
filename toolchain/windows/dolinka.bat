@echo off
rem dolinka.bat NAME: links NAME.obj together with the object files listed
rem in NAME.lnk (one file name a line; blank lines and lines starting with
rem # are skipped) into NAME.exe and NAME.map, as dolink.bat does.
if "%~1"=="" goto usage
if exist "%~n1.map" del "%~n1.map"
if exist "%~n1.exe" del "%~n1.exe"
"%~dp0coblink.exe" -o "%~n1.exe" "%~n1.obj" "@%~n1.lnk" >"%~n1.log" 2>&1
if errorlevel 1 goto failed
echo Linked "%~n1.exe", map in "%~n1.map"
goto end
:failed
echo Error linking "%~n1.obj": wlink.bat shows why
goto end
:usage
echo usage: dolinka.bat NAME
:end
