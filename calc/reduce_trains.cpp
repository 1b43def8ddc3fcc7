#include "calc/simplification.h"

namespace calc {

void ReduceTrains(ResultList& list) {
    for (ResultSlot& slot : list) {
        if (slot.A == slot.B) {
            slot.A = slot.C;
            slot.B = 0;
            slot.C = 0;
        }
        if (slot.B == slot.C) {
            slot.B = 0;
            slot.C = 0;
        }
        if (slot.C == slot.D) {
            slot.D = slot.B;
            slot.B = 0;
            slot.C = 0;
        }
    }
}

} // namespace calc
