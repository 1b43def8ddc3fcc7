#pragma once

#include <QFrame>

namespace toolkit {

// A container without caption. Option buttons inside one frame form one
// exclusive group.
class Frame : public QFrame {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr, bool border = true);
};

} // namespace toolkit
