#include <QCoreApplication>
#include <gtest/gtest.h>

// GoogleTest inside a Qt application, so queued calls and coroutines have an event loop.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
