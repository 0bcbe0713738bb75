#pragma once
// A small disk of its own (a tmpfs) for tests of a disk that fills up or turns read-only under
// the game. Mounting needs root, or the right to mount; without it Mounted() is false and the
// test skips. Root ignores permission bits, so "read-only" is a remount, as a failing card is.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class SmallDisk {
public:
    // `what` names the folder (with the process and the running test); `bytes` is its size.
    SmallDisk(const std::string& what, size_t bytes) : m_options("size=" + std::to_string(bytes)) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = std::filesystem::temp_directory_path() /
                 ("snowhold-disk-" + what + "-" + std::to_string(::getpid()) +
                  (test ? std::string("-") + test->name() : ""));
        std::error_code ec;
        std::filesystem::create_directories(m_path, ec);
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, m_options.c_str()) == 0;
        if (!m_mounted) m_why = std::strerror(errno);
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_path.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    // Why it could not be mounted.
    const std::string& Why() const { return m_why; }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path Filler() const { return m_path / "filler"; }

    // Fills the disk with one file until only `freePages` pages of it are left.
    void Fill(size_t freePages = 0) const {
        const int fd = ::open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::vector<char> page(PageSize(), 'f');
        while (::write(fd, page.data(), page.size()) > 0) {
        }
        const off_t size = ::lseek(fd, 0, SEEK_END);
        const off_t cut = static_cast<off_t>(freePages * page.size());
        ASSERT_EQ(::ftruncate(fd, size > cut ? size - cut : 0), 0) << std::strerror(errno);
        ::close(fd);
    }
    void Unfill() const { ::unlink(Filler().c_str()); }

    // False when it cannot be done now: a file open for writing keeps a disk from turning
    // read-only (EBUSY).
    bool SetReadOnly(bool readOnly) const {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", m_path.c_str(), "tmpfs", flags, m_options.c_str()) == 0;
    }

    static size_t PageSize() { return static_cast<size_t>(::sysconf(_SC_PAGESIZE)); }

private:
    std::filesystem::path m_path;
    std::string m_options;
    bool m_mounted = false;
    std::string m_why;
};

}  // namespace testsupport
