#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <algorithm>

// How much unpacking an archive may write. Archives are outside input: a few kilobytes of
// deflate data can claim gigabytes. Real pages are far below the member ceiling (a text page
// with many pictures runs to a few megabytes), and the document as a whole may grow to a
// hundred times its packed size plus a floor that covers any small document whose pages are
// highly repetitive (empty grids, runs of spaces).
class UnpackBudget {
public:
    static constexpr qint64 kMaxMemberBytes = qint64(128) << 20; // 128 MiB
    static constexpr qint64 kFloorBytes = qint64(64) << 20;      // 64 MiB
    static constexpr qint64 kMaxRatio = 100;

    explicit UnpackBudget(qint64 archiveBytes)
        : m_total(kFloorBytes + std::max<qint64>(archiveBytes, 0) * kMaxRatio) {}

    // False (with `error` set) when a member that claims `bytes` may not be unpacked.
    bool allowsMember(qint64 bytes, QString& error) const {
        if (bytes > kMaxMemberBytes) {
            error = memberTooLarge();
            return false;
        }
        if (bytes > m_total - m_used) {
            error = totalTooLarge();
            return false;
        }
        return true;
    }
    // Counts bytes actually written for the member being unpacked (`memberBytes` so far);
    // false (with `error`) when a limit is passed, whatever the member claimed.
    bool take(qint64 bytes, qint64 memberBytes, QString& error) {
        m_used += bytes;
        if (memberBytes > kMaxMemberBytes) {
            error = memberTooLarge();
            return false;
        }
        if (m_used > m_total) {
            error = totalTooLarge();
            return false;
        }
        return true;
    }
    qint64 total() const { return m_total; }

    static QString memberTooLarge() {
        return QCoreApplication::translate(
                   "UnpackBudget",
                   "a member unpacks to more than %1 MB; the file is damaged or hostile")
            .arg(kMaxMemberBytes >> 20);
    }
    QString totalTooLarge() const {
        return QCoreApplication::translate(
                   "UnpackBudget",
                   "the archive unpacks to more than %1 MB; the file is damaged or hostile")
            .arg(m_total >> 20);
    }

private:
    qint64 m_total;
    qint64 m_used = 0;
};
