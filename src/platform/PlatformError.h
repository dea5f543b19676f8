#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

/// What any operation of a phone's service may throw.
struct PlatformError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Runs steps that use a service, so that its failure only ends them. Gives the error, if any.
template <class Steps>
std::optional<QString> guarded(const Steps &steps)
{
    try {
        steps();
        return {};
    } catch (const PlatformError &error) {
        return QString::fromUtf8(error.what());
    }
}
