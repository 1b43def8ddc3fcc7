// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_run.h"

#include <cmath>

namespace reference {
namespace {

using calc::ErrorKind;
using calc::ResultList;
using calc::ResultSlot;
using calc::RunError;

double tested(double r) {
    if (std::isnan(r)) {
        throw RunError(ErrorKind::InvalidOperation);
    }
    if (std::isinf(r)) {
        throw RunError(ErrorKind::Overflow);
    }
    return r;
}
double add(double a, double b) {
    return tested(a + b);
}
double sub(double a, double b) {
    return tested(a - b);
}
double mul(double a, double b) {
    return tested(a * b);
}
double div(double a, double b) {
    if (b == 0) {
        throw RunError(ErrorKind::DivisionByZero);
    }
    return tested(a / b);
}

bool same(const ResultSlot& x, const ResultSlot& y) {
    return x.A == y.A && x.B == y.B && x.C == y.C && x.D == y.D;
}

void exchange(ResultList& list, int j) {
    const ResultSlot keep = list[j];
    list[j] = list[j + 1];
    list[j + 1] = keep;
}

double deviation(const ResultSlot& s) {
    return std::fabs(sub(s.Accuracy, 1));
}

double toothSum(const ResultSlot& s) {
    return add(add(add(s.A, s.B), s.C), s.D);
}

template <class Matches> void doubleScan(ResultList& list, Emptying emptying, Matches matches) {
    for (int i = 0; i <= 99; ++i) {
        for (int k = i + 1; k <= 100; ++k) {
            if (matches(list[k], list[i])) {
                reference::RemoveSlot(list, k, emptying);
            }
        }
    }
}

} // namespace

void RemoveSlot(ResultList& list, int k, Emptying emptying) {
    for (int m = k; m <= 99; ++m) {
        list[m] = list[m + 1];
    }
    if (emptying == Emptying::OnlyA) {
        list[100].A = 0;
    } else {
        list[100] = ResultSlot{0, 0, 0, 0, 0, 0.000005};
    }
}

int SearchTrains(ResultList& list, const calc::GearTable& g, double lead, double target, double low,
                 double high) {
    int count = 0;
    const auto tryTrain = [&](int a, int b, int c, int d) {
        if (g[a] == 0 || g[b] == 0 || g[c] == 0 || g[d] == 0) {
            return;
        }
        const double cd = div(g[c], g[d]);
        const double ab = div(g[a], g[b]);
        const double ratio = mul(cd, ab);
        const double travel = mul(ratio, lead);
        const double realTpi = div(1, travel);
        if (count >= 101) {
            return;
        }
        if (!(realTpi > low) || !(realTpi < high)) {
            return;
        }
        const int s = count;
        list[s] = ResultSlot{g[a], g[b], g[c], g[d], div(realTpi, target), realTpi};
        if (s > 0 && same(list[s], list[s - 1])) {
            return;
        }
        count = s + 1;
    };
    for (int a = 0; a <= 23; ++a) {
        for (int k = 24; k <= 30; k += 2) {
            for (int d = 0; d <= 23; ++d) {
                if (d != a) {
                    tryTrain(a, k, k + 1, d);
                }
            }
        }
    }
    for (int a = 0; a <= 23; ++a) {
        for (int k = 25; k <= 31; k += 2) {
            for (int d = 0; d <= 23; ++d) {
                if (d != a) {
                    tryTrain(a, k, k - 1, d);
                }
            }
        }
    }
    for (int a = 0; a <= 23; ++a) {
        for (int b = 0; b <= 23; ++b) {
            for (int c = 0; c <= 23; ++c) {
                for (int d = 0; d <= 23; ++d) {
                    if (b != a && c != a && c != b && d != a && d != b && d != c) {
                        tryTrain(a, b, c, d);
                    }
                }
            }
        }
    }
    return count;
}

void ReduceTrains(ResultList& list) {
    for (int j = 0; j <= 100; ++j) {
        ResultSlot& s = list[j];
        if (s.A == s.B) {
            s.A = s.C;
            s.B = 0;
            s.C = 0;
        }
        if (s.B == s.C) {
            s.B = 0;
            s.C = 0;
        }
        if (s.C == s.D) {
            s.D = s.B;
            s.B = 0;
            s.C = 0;
        }
    }
}

void RemoveRepeats(ResultList& list, Emptying emptying) {
    for (int sweep = 0; sweep < 3; ++sweep) {
        doubleScan(list, emptying, same);
    }
}

void SortByDeviation(ResultList& list) {
    for (int sweep = 0; sweep < 100; ++sweep) {
        for (int j = 0; j <= 99; ++j) {
            const double d1 = deviation(list[j]);
            const double d2 = deviation(list[j + 1]);
            if (list[j].A > 0 && list[j + 1].A > 0 && d1 > d2) {
                exchange(list, j);
            }
        }
    }
}

void SortTies(ResultList& list) {
    for (int sweep = 0; sweep < 100; ++sweep) {
        for (int j = 0; j <= 99; ++j) {
            const double d1 = deviation(list[j]);
            const double d2 = deviation(list[j + 1]);
            const double s1 = toothSum(list[j]);
            const double s2 = toothSum(list[j + 1]);
            if (list[j].A > 0 && list[j + 1].A > 0 && d1 == d2 && s2 > s1) {
                exchange(list, j);
            }
        }
    }
}

void RemoveEquivalents(ResultList& list, Emptying emptying) {
    for (int sweep = 0; sweep < 3; ++sweep) {
        doubleScan(list, emptying, [](const ResultSlot& k, const ResultSlot& i) {
            return k.A == i.C && k.B == i.D && k.C == i.A && k.D == i.B;
        });
    }
    for (int sweep = 0; sweep < 3; ++sweep) {
        doubleScan(list, emptying, [](const ResultSlot& k, const ResultSlot& i) {
            return k.A == i.A && k.B == i.D && k.C == i.C && k.D == i.B;
        });
    }
}

void FitFilter(ResultList& list, Emptying emptying) {
    for (int sweep = 0; sweep < 3; ++sweep) {
        for (int j = 0; j <= 100; ++j) {
            const ResultSlot* s = &list[j];
            if (!(add(s->C, s->D) >= add(s->B, 18))) {
                reference::RemoveSlot(list, j, emptying);
            }
            if (!(add(s->A, s->B) >= add(s->C, 18))) {
                reference::RemoveSlot(list, j, emptying);
            }
            if (mul(mul(mul(s->A, s->B), s->C), s->D) != 0 &&
                !(add(add(add(s->A, s->B), s->C), s->D) >= 140)) {
                reference::RemoveSlot(list, j, emptying);
            }
            if (mul(s->A, s->B) != 0 && !(add(s->A, s->B) >= 69)) {
                reference::RemoveSlot(list, j, emptying);
            }
            if (mul(s->C, s->D) != 0 && !(add(s->C, s->D) >= 69)) {
                reference::RemoveSlot(list, j, emptying);
            }
        }
    }
}

Outcome Run(const calc::GearTable& gears, double lead, double target, Emptying emptying) {
    Outcome outcome;
    for (ResultSlot& s : outcome.list) {
        s = ResultSlot{0, 0, 0, 0, 0, 0.000005};
    }
    outcome.error = ErrorOf([&] {
        const double low = mul(target, 0.99);
        const double high = mul(target, 1.01);
        outcome.resultCount = reference::SearchTrains(outcome.list, gears, lead, target, low, high);
        reference::ReduceTrains(outcome.list);
        reference::RemoveRepeats(outcome.list, emptying);
        reference::SortByDeviation(outcome.list);
        reference::SortTies(outcome.list);
        reference::RemoveEquivalents(outcome.list, emptying);
        reference::FitFilter(outcome.list, emptying);
    });
    return outcome;
}

} // namespace reference
