#include "modules/retaining_wall/analysis/adegua_ferri.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/retaining_wall/analysis/fessure_muro.h"
#include "modules/retaining_wall/analysis/progetto_ferri.h"
#include "modules/retaining_wall/analysis/verifiche_sezioni.h"

namespace dunor {
namespace {

// One more bar a metre of d mm in group g, within the clear spacing; false where none fits.
bool UnFerroInPiu(RisultatiMuro& r, GruppoFerriMuro g) {
    const int d = r.DiametroFerriParamento;
    const double a = AreaFerro(d);
    const int n1 = ContaFerriTesto(r.TestoFerriDes), n2 = ContaFerriTesto(r.TestoFerriPiedeDes);
    switch (g) {
        case GruppoFerriMuro::DirittiParamento:
            // A starter bar made a straight one leaves the foot its bars; none left, one more.
            if (n2 > 0) {
                ImpostaFerriParamento(r, d, n1 + 1, n2 - 1);
                return true;
            }
            if (!FerriEntranoNelMetro(n1 + 1, d)) return false;
            ImpostaFerriParamento(r, d, n1 + 1, 0);
            return true;
        case GruppoFerriMuro::PiedeParamento: {
            const int n = n1 + n2 + 1;
            if (!FerriEntranoNelMetro(n, d)) return false;
            // Split as the design splits, never fewer straight bars than 1/3·H already holds.
            const int diritti = std::max(n - (n == 6 ? 2 : n / 2), n1);
            ImpostaFerriParamento(r, d, diritti, n - diritti);
            return true;
        }
        case GruppoFerriMuro::Fondazione: {
            const int nf = ContaFerriTesto(r.TestoFerriFondInf) + 1;
            if (!FerriEntranoNelMetro(nf, d)) return false;
            ImpostaFerriFondazione(r, d, nf);
            return true;
        }
        case GruppoFerriMuro::MensolaAerea: {
            const int n = r.NumFerriMensolaAerea + 1;
            if (!FerriEntranoNelMetro(n, d)) return false;
            r.NumFerriMensolaAerea = n;
            r.TestoFerriMensolaAerea = TestoFerri(n, d);
            r.AreaFerriMensolaAerea = n * a;
            return true;
        }
    }
    return false;
}

// The run stopped on check f with the bars of d mm; maggiori: larger bars failed the crack table.
bool Ferma(RisultatiMuro& r, const VerificaNonSoddisfattaMuro& f, int d, bool maggiori) {
    r.Messaggio = f.Verifica + " non soddisfatta (" + f.Sezione + (f.Condizione.empty() ? "" : ", " + f.Condizione) + "): ";
    if (!f.DaiFerri)
        r.Messaggio += "le barre non la cambiano";
    else if (maggiori)
        r.Messaggio += "barre \xC3\xB8" + std::to_string(d) +
                       " alla minima distanza tra le barre non bastano e quelle di diametro maggiore non "
                       "soddisfano la verifica a fessurazione";
    else
        r.Messaggio += "nemmeno barre \xC3\xB8" + std::to_string(d) + " alla minima distanza tra le barre bastano";
    r.Messaggio += ": aumentare lo spessore.";
    r.CalcoloInterrotto = true;
    return false;
}

}  // namespace

bool AdeguaFerriVerifiche(RisultatiMuro& r, const MaterialiCalcolo& m, int fi_min_princ, int fi_min_ripart) {
    // The last check of the section tables that no count of its diameter passed, and that
    // diameter; the first crack table's refusal, which names what to change.
    std::optional<VerificaNonSoddisfattaMuro> causa;
    int diametro_causa = 0;
    std::string fessure;
    // The design again from the next diameter; false once there is none.
    const auto diametro_successivo = [&] {
        const int d = r.DiametroFerriParamento + 2;
        if (d > r.DiametroMassimo || !ProgettaFerriMuro(r, d, fi_min_ripart)) return false;
        r.Messaggio.clear();
        r.CalcoloInterrotto = false;
        return true;
    };
    while (true) {
        if (!AdeguaFerriFessure(r, m, fi_min_princ)) {
            // Larger bars, at a lower stress, may pass where these cannot come closer.
            if (fessure.empty()) fessure = r.Messaggio;
            if (diametro_successivo()) continue;
            if (causa) return Ferma(r, *causa, diametro_causa, true);
            r.Messaggio = fessure;
            r.CalcoloInterrotto = true;
            return false;
        }
        VerificheSezioniMuro(r, m);
        const std::optional<VerificaNonSoddisfattaMuro> f = PrimaVerificaNonSoddisfattaMuro(r, m);
        if (!f) return true;
        if (!f->DaiFerri) return Ferma(r, *f, r.DiametroFerriParamento, false);
        if (UnFerroInPiu(r, f->Gruppo)) continue;
        // No room for one more: the design again from the next diameter.
        causa = f;
        diametro_causa = r.DiametroFerriParamento;
        if (!diametro_successivo()) return Ferma(r, *f, diametro_causa, false);
    }
}

}  // namespace dunor
