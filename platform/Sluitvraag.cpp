/*
 * Sends every way of closing through FormCloseQuery, which may refuse.
 */
#include "platform/Sluitvraag.h"

void TSluitvraagDialoog::done(int resultaat) {
    if (FormCloseQuery()) QDialog::done(resultaat);
}
