#pragma once
// A calculation window for the tests that does nothing of its own: every member of the contract
// is empty, so a test window overrides only the members its test watches.
#include <string>

#include "common/finestra_calcolo.h"

namespace dunor::testing {

class FinestraVuota : public FinestraCalcolo {
public:
    using FinestraCalcolo::FinestraCalcolo;
    void CosaFare() override {}
    void Esegui() override {}
    void ScritturaDati(rt::TextFileWriter&) override {}
    void SalvaConfigModulo(rt::TextFileWriter&) override {}
    void LeggiConfigModulo(rt::TextFileReader&) override {}
    void AggiornaUniMis() override {}
    void Esegui_Dis_e_Dxf() override {}
    void Cls() override {}
    void LetturaDati(rt::TextFileReader&) override {}
    void MostraDati() override {}
    void DatiIniziali() override {}
    std::function<void()> CopiaDati() override { return [] {}; }
};

}  // namespace dunor::testing
