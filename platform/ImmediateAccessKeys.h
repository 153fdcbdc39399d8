// Qt clicks a check box or radio button reached by its access key only after a 100 ms
// animation, so an Enter typed right after the key would close a dialog before the option is
// set. Buttons given to this filter take their access keys at once.
#pragma once
#include <QObject>

class QAbstractButton;

class ImmediateAccessKeys : public QObject {
public:
    using QObject::QObject;
    void Watch(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
