#pragma once
// Waiting for the event loop inside a GoogleTest test. Qt Test's QTRY_ macros only log a timeout
// and return from the function, which GoogleTest then counts as a pass: this fails the test.
#include <QTest>

#include <gtest/gtest.h>

#define ESPERA_QUE(condicao)                                                                       \
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condicao); }, 5000))                \
        << "still false after 5 s: " #condicao
