// The main window as the window tests start it: a fresh folder holding the template, an empty
// model, the file handling and the window over it, with the dialogues of kind TDialogenSoort
// (the scripted ones, or the real Qt ones where a test drives the dialogs themselves). The window
// is made but not created: FormCreate is a step of the test.
#pragma once

#include <memory>
#include <string>

#include "app/BasisForm.h"
#include "bestand/Bestandsbeheer.h"
#include "model/Model.h"
#include "support/Werkmap.h"

template <typename TDialogenSoort>
struct THoofdvenster {
    TWerkmap map;
    TFuzzyModel model{};
    TDialogenSoort dialogen;
    TBestandsbeheer bestanden{model, dialogen};
    std::unique_ptr<TBasisForm> venster;

    explicit THoofdvenster(const std::string& sjabloon = "0,0,0,0,0,0,0") {
        TWerkmap::Schrijf("sjabloon.fld", sjabloon);
        venster = std::make_unique<TBasisForm>(model, bestanden, dialogen);
    }
};
