/*
 * Classifies a path by resolving it to a real folder, testing for /dev, and comparing the type
 * statfs reports with a table of kernel file systems.
 */
#include "components/KatalogWirtualny.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <linux/magic.h>
#include <sys/vfs.h>

namespace {

constexpr std::array<long, 13> gTypyWirtualne = {
    PROC_SUPER_MAGIC, SYSFS_MAGIC,    DEVPTS_SUPER_MAGIC, DEBUGFS_MAGIC,       TRACEFS_MAGIC,
    SECURITYFS_MAGIC, SELINUX_MAGIC,  CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, BPF_FS_MAGIC,
    PSTOREFS_MAGIC,   EFIVARFS_MAGIC, BINFMTFS_MAGIC,
};

} // namespace

bool KatalogWirtualny(const QString &katalog)
{
    if (katalog.isEmpty())
        return false;
    QString sciezka = QDir::cleanPath(QDir(katalog).absolutePath());
    // Climbs to something that exists: /proc/brak/x ends at /proc when brak is missing. The root
    // test stops the loop.
    while (!QFileInfo::exists(sciezka) && sciezka != u"/")
        sciezka = QFileInfo(sciezka).path();
    // Links are resolved before the prefix test, so a link into /dev counts as /dev.
    sciezka = QFileInfo(sciezka).canonicalFilePath();
    if (sciezka == u"/dev" || sciezka.startsWith(u"/dev/"))
        return true;
    struct statfs fs = {};
    // When statfs fails, the folder counts as an ordinary one.
    return statfs(QFile::encodeName(sciezka).constData(), &fs) == 0
           && std::find(gTypyWirtualne.begin(), gTypyWirtualne.end(), long{fs.f_type}) != gTypyWirtualne.end();
}
