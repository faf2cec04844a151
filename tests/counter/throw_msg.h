#pragma once

#include <gtest/gtest.h>

#include <string>

// Expects `statement` to throw `type` whose what() is exactly `message`.
#define EXPECT_THROW_MSG(statement, type, message)                                  \
    do {                                                                            \
        try {                                                                       \
            statement;                                                              \
            ADD_FAILURE() << #statement " did not throw";                           \
        } catch (const type& e) {                                                   \
            EXPECT_EQ(std::string(e.what()), std::string(message));                 \
        } catch (...) {                                                             \
            ADD_FAILURE() << #statement " threw something other than " #type;       \
        }                                                                           \
    } while (false)
