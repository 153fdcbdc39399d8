// The editor control's accessible object while no assistive technology is listening.
#pragma once

// Installs, once, the accessibility factory that gives editors a plain accessible object for as
// long as accessibility is off (see EditorAccessible.cpp).
void InstallEditorAccessibleFactory();
