// A small tmpfs mounted on a test folder, to make a file system that is full or read-only for
// everybody, root included. Mounting needs root (CAP_SYS_ADMIN); without it Mount() fails and
// Error() says why, so the test can skip with that reason.
#pragma once
#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class ScratchMount {
public:
    ScratchMount() = default;
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;
    ~ScratchMount() { Unmount(); }

    bool Mount(const QString &dir, int kilobytes)
    {
        Unmount();
        FOptions = "size=" + QByteArray::number(kilobytes) + "k";
        if (::geteuid() != 0)
            return Fail("not running as root, so no tmpfs can be mounted");
        if (::mount("tmpfs", dir.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, FOptions.constData()) != 0)
            return Fail(QString("mounting a tmpfs failed: ") + std::strerror(errno));
        FDir = dir;
        return true;
    }

    bool SetReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        if (::mount("tmpfs", FDir.toLocal8Bit().constData(), "tmpfs", flags, FOptions.constData()) != 0)
            return Fail(QString("remounting the tmpfs failed: ") + std::strerror(errno));
        return true;
    }

    void Unmount()
    {
        if (!FDir.isEmpty())
            ::umount2(FDir.toLocal8Bit().constData(), MNT_DETACH);
        FDir.clear();
    }

    const QString &Error() const { return FError; }

private:
    bool Fail(const QString &why)
    {
        FError = why;
        return false;
    }
    QString FDir, FError;
    QByteArray FOptions;
};

// Writes to `path` until the file system refuses; true when it did refuse (it is full).
inline bool FillFileSystem(const QString &path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    bool full = false;
    for (int i = 0; i < 1 << 20 && !full; ++i)
        full = ::write(fd, block.constData(), size_t(block.size())) != block.size();
    ::close(fd);
    return full;
}
