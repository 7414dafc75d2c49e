// Radio buttons that may show neither choice. Qt keeps sibling radio buttons exclusive
// (auto-exclusive) and refuses to uncheck the checked one; switching that off would have them
// announced to assistive technology as check boxes. So they stay auto-exclusive, and only the step
// to "neither checked" (a method code or kind from a file that is neither 0 nor 1) lifts it.
#pragma once

#include <QRadioButton>

inline void ZetAangevinkt(QRadioButton* knop, bool aan) {
    if (aan || !knop->isChecked()) {
        knop->setChecked(aan);
        return;
    }
    knop->setAutoExclusive(false);
    knop->setChecked(false);
    knop->setAutoExclusive(true);
}
