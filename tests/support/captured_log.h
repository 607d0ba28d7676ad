#pragma once

#include <QLoggingCategory>
#include <QString>

namespace brevola::test {

// Collects every message logged while it lives, debug lines of every category included,
// so a test can check what a run would have written.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Every line so far, one per message.
    QString text() const;
};

} // namespace brevola::test
