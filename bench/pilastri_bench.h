#pragma once
// The columns' benches' stack: 20 storeys by limit states, designed, laid out and labelled, its
// ties as the view records them, the report's context, on the headless back end.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "bench/pilastrata20_bench.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "modules/columns/reinforcement/pilastri_predisposizione.h"
#include "modules/columns/report/pilastri_relazione_sl.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"

namespace dunor::bench {

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("Pilastri") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

struct Ambiente {
    Ambiente() {
        radice = std::filesystem::temp_directory_path() / "dunor_bench_pilastri_relazione";
        std::filesystem::create_directories(radice / "Dunor" / "Lavori" / "Doc");
        setenv("DUNOR_ROOT", radice.c_str(), 1);
    }
    ~Ambiente() { std::filesystem::remove_all(radice); }
    std::filesystem::path radice;
};


// The stack designed and laid out, and the report's context over it.
struct Pilastrata20Disposta {
    Ambiente amb;
    platform::HeadlessBackend ui;
    DatiPilastri d = Pilastrata20();
    MaterialiCalcolo m;
    StatoPilastrata s;
    TelaioPilastri t;
    ContestoRelazionePilastri c;
    Pilastrata20Disposta() {
        DatiMateriali base;
        base.TipoAcciaio = "B450C";
        m = CalcolaMateriali(ValoriMaterialiModulo(d, base));
        s = ProgettoPilastrata(d, m, {});
        if (!s.Riuscito) {
            std::fprintf(stderr, "run failed: %s\n", s.Messaggio.c_str());
            std::abort();
        }
        t = TelaioPilastrata(s, d.FiloFisso);
        OpzioniFerriPilastri o;
        o.AncorDiritto = 60;
        o.AncorL = 15;
        o.AncStaf = 10;
        PredisposizioneFerriPilastri(s, d, t, o, MisureElevazionePilastri());
        for (int i = 1; i <= Armature.NumFerri; ++i) AggiornaValoriPilastri(Armature.Ferri.TipoFerro(i).str(), i);
        for (int j = 1; j <= Armature.NumStaffe; ++j) AggiornaValoriPilastri(Armature.Staffe.TipoBlocco(j).str(), j);
        platform::Surface pic(450, 700);
        OpzioniSezioniPilastri os;
        os.Copriferro = d.Copriferro;
        os.AncStaf = o.AncStaf;
        const SezioniPilastri z = DisegnaSezioniPilastri(pic, s, t, Armature, os);
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "torre.pil";
        c.NomeFileBase = "torre";
        c.Intestazione = "Studio Tecnico - Via Roma 1";
        c.Dati = &d;
        c.Stato = &s;
        c.Materiali = &m;
        c.Armature = &Armature;
        c.Telaio = &t;
        c.Legature = LegatureDaSezioni(z, s.NumPiani);
    }
};

}  // namespace dunor::bench
