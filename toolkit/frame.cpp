#include "toolkit/frame.h"

namespace toolkit {

Frame::Frame(QWidget* parent, bool border) : QFrame(parent) {
    setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
}

} // namespace toolkit
