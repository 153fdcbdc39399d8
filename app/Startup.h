// Creating and destroying the long-lived windows in their fixed order; tests use the same.
#pragma once

void CreateApplicationWindows(); // MainForm, frmEnvOpts, frmFind
void ShowMainWindow();           // the first showing loads the settings and opens "Untitled"
void DestroyApplicationWindows();
