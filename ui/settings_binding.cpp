#include "ui/settings_binding.h"

#include "settings/record_fields.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

#include <stdexcept>
#include <string>

namespace ui {

std::vector<settings::Binding> BindSettingsRecord(const QWidget& window) {
    std::vector<settings::Binding> bindings;
    bindings.reserve(settings::kFieldCount);
    for (const settings::RecordField& field : settings::kRecordFields) {
        const QString control = QString::fromLatin1(field.control);
        if (auto* box = window.findChild<toolkit::TextBox*>(control)) {
            bindings.push_back({field.name, [box] { return box->text(); },
                                [box](const QString& text) { box->setText(text); }});
        } else if (auto* label = window.findChild<toolkit::Label*>(control)) {
            bindings.push_back({field.name, [label] { return label->caption(); },
                                [label](const QString& text) { label->setCaption(text); }});
        } else {
            throw std::logic_error(std::string("the window has no control ") + field.control +
                                   " for the settings field " + field.name);
        }
    }
    return bindings;
}

} // namespace ui
