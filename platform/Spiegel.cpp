/*
 * Brings a combo box in line with a TKeuzeBox. The items are rebuilt only when their converted
 * texts differ; the choice and the visibility are set on every call.
 */
#include "platform/Spiegel.h"

#include <QComboBox>

#include "platform/Tekens.h"

namespace {

// Equal when the counts match and every item, converted to a QString, reads the same at the same
// position.
bool ZelfdeItems(const QComboBox* box, const std::vector<std::string>& items) {
    if (box->count() != static_cast<int>(items.size())) return false;
    for (int k = 0; k < box->count(); ++k)
        if (box->itemText(k) != NaarQString(items[static_cast<std::size_t>(k)])) return false;
    return true;
}

}  // namespace

void SpiegelKeuzeBox(QComboBox* box, const TKeuzeBox& staat) {
    if (!ZelfdeItems(box, staat.Items)) {
        // With updates off during the rebuild, the box repaints once instead of after each item.
        box->setUpdatesEnabled(false);
        box->clear();
        for (const std::string& item : staat.Items) box->addItem(NaarQString(item));
        box->setUpdatesEnabled(true);
    }
    // A Gekozen of -1 leaves the box with no current item.
    box->setCurrentIndex(staat.Gekozen);
    box->setVisible(staat.Getoond);
}
