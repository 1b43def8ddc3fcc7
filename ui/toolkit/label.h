#pragma once

#include <QLabel>

namespace toolkit {

// A caption. Writing a different caption raises `Change` at once, before
// setCaption returns, whether the program or a handler wrote it.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    void setBorder(bool border);
    // Sized to its text: the label grows or shrinks with its caption, from its
    // top-left corner, on one line.
    void setSizedToText(bool sized);

signals:
    void Change();

private:
    bool sizedToText_ = false;
};

} // namespace toolkit
