// SPDX-License-Identifier: GPL-3.0-or-later
#include "complete_reference.h"

#include <algorithm>
#include <cmath>

namespace reference {
namespace {

// Thrown by the model's arithmetic at the first fault.
struct Fault {
    calc::ErrorKind kind;
};

double finite(double x) {
    if (std::isnan(x)) {
        throw Fault{calc::ErrorKind::InvalidOperation};
    }
    if (std::isinf(x)) {
        throw Fault{calc::ErrorKind::Overflow};
    }
    return x;
}
double divide(double a, double b) {
    if (b == 0) {
        throw Fault{calc::ErrorKind::DivisionByZero};
    }
    return finite(a / b);
}
double times(double a, double b) {
    return finite(a * b);
}
double plus(double a, double b) {
    return finite(a + b);
}

struct Found {
    calc::ResultSlot slot;
    double deviation = 0;
    double toothSum = 0;
};

void reduce(calc::ResultSlot& t) {
    if (t.A == t.B) {
        t.A = t.C;
        t.B = t.C = 0;
    }
    if (t.B == t.C) {
        t.B = t.C = 0;
    }
    if (t.C == t.D) {
        t.D = t.B;
        t.B = t.C = 0;
    }
}

bool fitsFiveTests(const calc::ResultSlot& t) {
    if (!(plus(t.C, t.D) >= plus(t.B, 18))) {
        return false;
    }
    if (!(plus(t.A, t.B) >= plus(t.C, 18))) {
        return false;
    }
    if (times(times(times(t.A, t.B), t.C), t.D) != 0 &&
        !(plus(plus(plus(t.A, t.B), t.C), t.D) >= 140)) {
        return false;
    }
    if (times(t.A, t.B) != 0 && !(plus(t.A, t.B) >= 69)) {
        return false;
    }
    if (times(t.C, t.D) != 0 && !(plus(t.C, t.D) >= 69)) {
        return false;
    }
    return true;
}

bool teethEqual(const calc::ResultSlot& x, double A, double B, double C, double D) {
    return x.A == A && x.B == B && x.C == C && x.D == D;
}

} // namespace

CompleteList CompleteSearch(const calc::GearTable& g, double lead, double target) {
    return CompleteSearch(g, lead, target, fitsFiveTests);
}

CompleteList CompleteSearch(const calc::GearTable& g, double lead, double target,
                            const Mountable& mountable) {
    CompleteList result;
    try {
        const double low = times(target, 0.99);
        const double high = times(target, 1.01);
        std::vector<calc::ResultSlot> accepted;
        const auto tryTrain = [&](int a, int b, int c, int d) {
            if (g[a] == 0 || g[b] == 0 || g[c] == 0 || g[d] == 0) {
                return;
            }
            const double ratio = times(divide(g[c], g[d]), divide(g[a], g[b]));
            const double realTpi = divide(1, times(ratio, lead));
            if (realTpi > low && realTpi < high) {
                accepted.push_back({g[a], g[b], g[c], g[d], divide(realTpi, target), realTpi});
            }
        };
        for (int a = 0; a < 24; ++a) {
            for (int k = 24; k <= 30; k += 2) {
                for (int d = 0; d < 24; ++d) {
                    if (d != a) {
                        tryTrain(a, k, k + 1, d);
                    }
                }
            }
        }
        for (int a = 0; a < 24; ++a) {
            for (int k = 25; k <= 31; k += 2) {
                for (int d = 0; d < 24; ++d) {
                    if (d != a) {
                        tryTrain(a, k, k - 1, d);
                    }
                }
            }
        }
        for (int a = 0; a < 24; ++a) {
            for (int b = 0; b < 24; ++b) {
                for (int c = 0; c < 24; ++c) {
                    for (int d = 0; d < 24; ++d) {
                        if (b != a && c != a && c != b && d != a && d != b && d != c) {
                            tryTrain(a, b, c, d);
                        }
                    }
                }
            }
        }

        std::vector<calc::ResultSlot> fitting;
        for (calc::ResultSlot t : accepted) {
            reduce(t);
            if (mountable(t)) {
                fitting.push_back(t);
            }
        }

        std::vector<Found> left;
        for (const calc::ResultSlot& t : fitting) {
            bool dropped = false;
            for (const Found& e : left) {
                dropped = dropped || teethEqual(e.slot, t.A, t.B, t.C, t.D) ||
                          teethEqual(e.slot, t.C, t.D, t.A, t.B) ||
                          teethEqual(e.slot, t.A, t.D, t.C, t.B);
            }
            if (!dropped) {
                left.push_back({t});
            }
        }
        for (Found& f : left) {
            f.deviation = std::fabs(finite(1 - f.slot.Accuracy));
            f.toothSum = plus(plus(plus(f.slot.A, f.slot.B), f.slot.C), f.slot.D);
        }
        std::stable_sort(left.begin(), left.end(), [](const Found& x, const Found& y) {
            if (x.deviation != y.deviation) {
                return x.deviation < y.deviation;
            }
            return x.toothSum > y.toothSum;
        });
        for (const Found& f : left) {
            result.trains.push_back(f.slot);
        }
    } catch (const Fault& fault) {
        result.error = fault.kind;
        result.trains.clear();
    }
    return result;
}

} // namespace reference
