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

    // A single black border, whatever the colour of the text.
    void setBorder(bool border);
    bool hasBorder() const { return border_; }
    // Sized to its text: the label grows or shrinks with its caption, from its
    // top-left corner, on one line.
    void setSizedToText(bool sized);

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool sizedToText_ = false;
    bool border_ = false;
};

} // namespace toolkit
