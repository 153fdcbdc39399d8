// The pictures of the main window's image list, by image number, and the gutter's error mark.
#pragma once
#include <QIcon>
#include <QPixmap>
#include <vector>

// Image numbers that have a meaning of their own.
enum TImageIndex : int {
    imgNew = 0,
    imgOpen = 1,
    imgSave = 2,
    imgCut = 3,
    imgCopy = 4,
    imgPaste = 5,
    imgUndo = 6,
    imgRedo = 7,
    imgFind = 8,
    imgClose = 9,
    imgValidateSettings = 10,
    imgErrorMark = 11,
    imgNextError = 12,
    imgPreviousError = 13,
    imgFirstError = 14,
    imgLastError = 15,
    imgValidateHtml20 = 16,
    imgValidateHtml32 = 17,
    imgValidateHtml401 = 18,
    imgValidateXhtml10 = 19,
    imgValidateXhtml11 = 20,
    imgCount = 21
};

// The 21 pictures, built on first use (needs a QGuiApplication). Commands with a standard
// meaning follow the desktop's icon theme and fall back to our own drawings; the validation
// profiles and the error mark are always ours.
const std::vector<QIcon> &ImageList();

// The error mark drawn for a gutter line of `size` pixels (size x size, transparent around it).
QPixmap ErrorMarkPixmap(int size);

// The program's own icon (the one installed for the desktop), for the windows' title bars.
QIcon ApplicationIcon();
