#pragma once
// The columns window opened on the headless program and run on 20 storeys by the shipped boxes
// with the automatic bars and the loads of the benches' stack (pilastrata20_bench.h), for the
// benches of the reinforcement view and of its editor.
#include <string>
#include <utility>

#include "bench/avvio_headless.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "modules/columns/window/pilastri.h"

namespace dunor::bench {

struct PilastrataFinestra20 : ProgrammaHeadless {
    Pilastri* w = nullptr;
    explicit PilastrataFinestra20(const std::string& nome) : ProgrammaHeadless(nome, kModuloPilastri) {
        w = Finestra<Pilastri>("the columns window did not open");
        if (!w) return;
        Metodo.InsArmatureAuto = true;
        for (const auto& [i, t] : {std::pair{kPiNumPiani, "20"}, {kPiQuotaPrimoPiano, "400"}, {kPiInterpiano, "320"},
                                   {kPiCaricoStrutturale, "12500"}, {kPiCaricoNonStrutturale, "6000"},
                                   {kPiCaricoVariabile, "5000"}})
            w->TXT_Dati[i].SetText(t);
        w->Esegui();
        if (!w->Risultati().Riuscito || Armature.NumFerri != 20) errore = "the run of 20 storeys did not lay its bars out";
    }
};

}  // namespace dunor::bench
