// A file descriptor closed on every way out, unless handed on.
#pragma once

#include <unistd.h>
#include <utility>

namespace platform {

class UniqueFd {
public:
    explicit UniqueFd(int fd)
        : m_fd(fd)
    {
    }
    ~UniqueFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    // Closes now; false (errno set) when the close reports an error, such as a failed write.
    bool close() { return ::close(release()) == 0; }

private:
    int m_fd;
};

} // namespace platform
