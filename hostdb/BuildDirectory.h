#pragma once

#include <QString>

#include <csignal>

namespace r01::hostdb {

// A hidden directory beside a target ("<parent>/.<name>-<pid>-XXXXXX") in which a new
// database is built before it is moved into place. Until release() it belongs to this
// object: the destructor removes it, and so does an interrupt (SIGINT, SIGTERM, SIGHUP),
// after which the process ends by that signal as it would have. One at a time per process.
// What a run killed outright left behind goes when the next build beside the same target
// starts: a directory of this user whose maker (the pid in its name) is gone and whose
// lock (held while the object lives) is free.
class BuildDirectory {
public:
    // Raises r01::Error when the directory cannot be made.
    BuildDirectory(const QString& parent, const QString& targetName);
    ~BuildDirectory();
    BuildDirectory(const BuildDirectory&) = delete;
    BuildDirectory& operator=(const BuildDirectory&) = delete;

    const QString& path() const { return m_path; }
    // What is at path() is no longer this object's to remove.
    void release();
    // Removes what is at path() now, and raises r01::Error when it cannot.
    void removeNow();

private:
    QString m_path;
    bool m_owned = true;
    int m_lock = -1;
};

// Holds off SIGINT, SIGTERM and SIGHUP for its lifetime, so that a step that must not
// stop half-way (moving directories, removing a replaced database) runs to its end;
// a signal that came meanwhile is delivered afterwards.
class InterruptsDeferred {
public:
    InterruptsDeferred();
    ~InterruptsDeferred();
    InterruptsDeferred(const InterruptsDeferred&) = delete;
    InterruptsDeferred& operator=(const InterruptsDeferred&) = delete;

private:
    sigset_t m_previous;
};

} // namespace r01::hostdb
