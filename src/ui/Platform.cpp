#include "ui/Platform.h"

#include "ui/FileDialogs.h"

#include <QMessageBox>

namespace {

class QtMessageBox : public IMessageBox
{
public:
    void information(QWidget *parent, const QString &text) override
    {
        QMessageBox::information(parent, ProgramTitle(), text);
    }
    void critical(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, ProgramTitle(), text);
    }
    bool question(QWidget *parent, const QString &text) override
    {
        return QMessageBox::question(parent, ProgramTitle(), text, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    }
    void plain(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, ProgramTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    }
};

} // namespace

Platform &CurrentPlatform()
{
    static QtMessageBox messages;
    static Platform platform{&messages, QtFileDialogs(), QtProcessLauncher()};
    return platform;
}
