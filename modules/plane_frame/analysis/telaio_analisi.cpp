#include "modules/plane_frame/analysis/telaio_analisi.h"

#include <cmath>

#include "common/materials/materiali.h"
#include "common/util/valore_massimo.h"
#include "modules/plane_frame/analysis/telaio_carichi.h"
#include "modules/plane_frame/analysis/telaio_ferri_superiori.h"
#include "modules/plane_frame/analysis/telaio_pilastri.h"
#include "modules/plane_frame/analysis/telaio_rigidezze.h"
#include "modules/plane_frame/analysis/telaio_solutore.h"
#include "modules/plane_frame/analysis/telaio_validazione.h"
#include "modules/plane_frame/analysis/telaio_verifiche_travi.h"

namespace dunor {

namespace {

template <class T>
std::vector<std::vector<T>> tabella(int righe, int colonne) {
    return std::vector<std::vector<T>>(static_cast<std::size_t>(righe) + 1,
                                       std::vector<T>(static_cast<std::size_t>(colonne) + 1));
}

RisultatiTelaio fallito(std::string messaggio) {
    RisultatiTelaio r;
    r.Messaggio = std::move(messaggio);
    return r;
}

}  // namespace

TelaioCalcolo TelaioInMetri(const DatiTelaio& d, const TabellaCalcolo& pesi, double Ecm) {
    TelaioCalcolo t;
    const int ni = d.NumImpalcati, np = d.NumPilastri;
    t.NumPilastri = np;
    t.NumImpalcati = ni;
    t.NumCampate = np - 1;
    t.CarichiVerticali = 1;
    t.CarichiNodali = d.CarichiNodali == 1 ? 1 : 0;
    t.CarichiOrizzontali = d.CarichiOrizzontali == 1 ? 1 : 0;
    t.MetodoCalcolo = d.MetodoCalcolo;
    t.E = 10 * Ecm;
    t.LuceTrave.assign(static_cast<std::size_t>(np) + 1, 0.0);
    t.LuceRitto.assign(static_cast<std::size_t>(ni) + 1, 0.0);
    for (auto* a : {&t.BaseTrave, &t.AltezzaTrave, &t.BaseRitto, &t.AltezzaRitto, &t.CaricoPermTrave, &t.CaricoVarTrave,
                    &t.CaricoTotTrave, &t.MomentoNodo, &t.PesoPilastro})
        *a = tabella<double>(ni, np);
    t.CodiceCaricoTrave = t.CodiceMomentoNodo = tabella<int>(ni, np);
    t.FavorevoleTrave = t.FavorevoleMomentoNodo = tabella<bool>(ni, np);
    t.ForzaOrizzontale.assign(static_cast<std::size_t>(ni) + 1, 0.0);
    t.CodiceForzaOrizz.assign(static_cast<std::size_t>(ni) + 1, 1);
    t.FavorevoleForzaOrizz.assign(static_cast<std::size_t>(ni) + 1, false);
    for (int j = 1; j < np; ++j) t.LuceTrave[j] = V(d.LuceTrave[j]) / 100;
    for (int i = 1; i <= ni; ++i) {
        t.LuceRitto[i] = V(d.LuceRitto[i]) / 100;
        if (t.CarichiOrizzontali == 1) t.ForzaOrizzontale[i] = V(d.ForzaOrizzontale[i]) / 1000;
        t.CodiceForzaOrizz[i] = CodiceEffettivo(d.CodiceForzaOrizz[i]);
        t.FavorevoleForzaOrizz[i] = !d.FavorevoleForzaOrizz[i].empty();
        for (int j = 1; j < np; ++j) {
            t.BaseTrave[i][j] = V(d.BaseTrave[i][j]) / 100;
            t.AltezzaTrave[i][j] = V(d.AltezzaTrave[i][j]) / 100;
            t.CaricoPermTrave[i][j] = V(d.CaricoPermTrave[i][j]) / 1000;
            t.CaricoVarTrave[i][j] = V(d.CaricoVarTrave[i][j]) / 1000;
            t.CaricoTotTrave[i][j] = t.CaricoPermTrave[i][j] + t.CaricoVarTrave[i][j];
            t.CodiceCaricoTrave[i][j] = CodiceEffettivo(d.CodiceCaricoTrave[i][j]);
            t.FavorevoleTrave[i][j] = !d.FavorevoleTrave[i][j].empty();
        }
        for (int j = 1; j <= np; ++j) {
            t.BaseRitto[i][j] = V(d.BaseRitto[i][j]) / 100;
            t.AltezzaRitto[i][j] = V(d.AltezzaRitto[i][j]) / 100;
            if (t.CarichiNodali == 1) t.MomentoNodo[i][j] = V(d.MomentoNodo[i][j]) / 1000;
            t.CodiceMomentoNodo[i][j] = CodiceEffettivo(d.CodiceMomentoNodo[i][j]);
            t.FavorevoleMomentoNodo[i][j] = !d.FavorevoleMomentoNodo[i][j].empty();
            t.PesoPilastro[i][j] = pesi[i][j] / 1000;
        }
    }
    return t;
}

RisultatiTelaio AnalizzaTelaio(const DatiTelaio& d, const MaterialiCalcolo& m, const OpzioniTelaio& o) {
    if (d.NumPilastri < kMinPilastriTelaio || d.NumImpalcati < kMinImpalcatiTelaio ||
        d.LuceTrave.size() != static_cast<std::size_t>(d.NumPilastri) + 1 ||
        d.LuceRitto.size() != static_cast<std::size_t>(d.NumImpalcati) + 1)
        return fallito("Telaio non definito: controllare il numero di pilastri e di impalcati.");
    DatiTelaio dati = d;
    CarichiAutomaticiTravi(dati, m.PesoSpecCls, o.Muratura, o.IncMuratura);
    if (const auto f = VerificaDatiTelaio(dati)) return fallito(f->Messaggio);
    if (const auto l = VerificaLimitiTelaio(dati); !l.empty()) return fallito(l.front().Messaggio);
    if (std::string e = ControllaMaterialiCalcolo(m, m, d.MetodoCalcolo); !e.empty()) return fallito(e);
    // The section checks take the bars yielded at their ultimate strain εud and refuse a steel
    // still elastic there: refused here by its strength, with the largest they take.
    if (std::string e = ControllaAcciaioSLU(m, d.MetodoCalcolo, o.ACapo); !e.empty()) return fallito(std::move(e));
    // The smallest diameters asked must be bars of the table the design draws from.
    if (std::string e = DiametriMinimiOltreTabella(o.Progetto, o.ACapo); !e.empty()) return fallito(std::move(e));

    RisultatiTelaio r;
    r.PesoPilastroCaratteristico = PesiPilastri(dati, m.PesoSpecCls);
    r.Telaio = TelaioInMetri(dati, r.PesoPilastroCaratteristico, m.Ecm);
    const RapportiCombinazione c = CombinaCarichiTelaio(r.Telaio, o.Psi);
    r.CoeffRara = c.CoeffRara;
    r.CoeffQP = c.CoeffQP;
    r.CoeffFrequente = c.CoeffFrequente;
    RigidezzeTelaio(r.Telaio, r);
    TerminiNotiTelaio(r.Telaio, r);
    if (!RisolviSistemaTelaio(r.Telaio, r) || !SollecitazioniTelaio(r.Telaio, r)) return fallito(kMessaggioTelaioLabile);
    // A design that stops leaves nothing of this run.
    if (std::string e = ProgettaTraviTelaio(m, o.Progetto, r); !e.empty()) return fallito(std::move(e));
    VerificaTraviTelaio(m, r);
    FerriSuperioriTelaio(m, r);
    ProgettaPilastriTelaio(m, o.Progetto, r, o.ACapo);
    r.Riuscito = true;
    return r;
}

MomentoTaglio MomentoTaglioTrave(const RisultatiTelaio& r, int piano, int campata, double x) {
    const double q = 1000 * r.Telaio.CaricoTotTrave[piano][campata];
    return MomentoTaglioTrave(100 * r.Telaio.LuceTrave[campata], q, r.MomentoSinTrave[piano][campata],
                              r.MomentoDesTrave[piano][campata], x);
}

}  // namespace dunor
