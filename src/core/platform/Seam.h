#pragma once

#include <functional>
#include <utility>

// An effect that leaves the program or depends on the world (a random number, the time, a
// sound, a print dialog, a message box, a report on the network ...) goes through a seam: the
// real effect unless a test has replaced it. Every seam has this one shape, and one call puts
// them all back to the real effects (Seams::restoreAll, which a test fixture calls before each
// case).
//
//     inline Seam<double()> randomReal{[] { return QRandomGenerator::global()->generateDouble(); }};
//     randomReal();                              // the real one
//     randomReal.replace([] { return 0.5; });   // a test's
//     Seams::restoreAll();                      // every seam real again
namespace Seams
{
// Called by every seam as it is made, with the way to put it back to its real effect.
void enlist(std::function<void()> restore);
// Puts every seam back to its real effect.
void restoreAll();
} // namespace Seams

template <class Signature> class Seam;

template <class Result, class... Args> class Seam<Result(Args...)>
{
public:
    using Function = std::function<Result(Args...)>;

    explicit Seam(Function real) : m_real(std::move(real))
    {
        Seams::enlist([this] { restore(); });
    }
    Seam(const Seam &) = delete;
    Seam &operator=(const Seam &) = delete;

    Result operator()(Args... args) const
    {
        return (m_replacement ? m_replacement : m_real)(std::forward<Args>(args)...);
    }

    // A test's effect in place of the real one (an empty function restores the real one).
    void replace(Function replacement) { m_replacement = std::move(replacement); }
    void restore() { m_replacement = nullptr; }
    bool isReplaced() const { return bool(m_replacement); }

private:
    Function m_real;
    Function m_replacement;
};
