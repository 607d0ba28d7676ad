#pragma once

#include <QTest>
#include <gtest/gtest.h>

namespace brevola::test {

// QTRY_ macros report to QtTest's log, which GoogleTest never reads: wait here instead.
template <typename Condition>
::testing::AssertionResult eventually(Condition condition, int timeoutMs = 2000) {
    if (QTest::qWaitFor(condition, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not so within " << timeoutMs << " ms";
}

} // namespace brevola::test
