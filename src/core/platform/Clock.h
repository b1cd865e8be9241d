#pragma once

#include <QDateTime>
#include <functional>

// "Now", replaceable by a test with a fixed moment.
namespace Clock {
QDateTime now();
void setNow(std::function<QDateTime()> source); // an empty function restores the system clock
} // namespace Clock
