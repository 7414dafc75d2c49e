// Brings a Qt control in line with the core's description of it.
#pragma once

#include "platform/Keuzebox.h"

class QComboBox;

// The items are replaced only when they differ, and then drawn once; the choice and the shown
// state always follow. No change signal a handler listens to (activated) is raised.
void SpiegelKeuzeBox(QComboBox* box, const TKeuzeBox& staat);
