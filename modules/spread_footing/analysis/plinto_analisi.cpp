#include "modules/spread_footing/analysis/plinto_analisi.h"

#include "common/soil/fattori_terreno.h"
#include "modules/spread_footing/analysis/plinto_combinazioni.h"
#include "modules/spread_footing/analysis/plinto_geometria.h"
#include "modules/spread_footing/analysis/plinto_portanza.h"
#include "modules/spread_footing/analysis/plinto_pressioni.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

const char kNonEseguibile[] = "Il calcolo non può essere eseguito.\r\n";

RisultatiPlinto Fallito(std::string messaggio) {
    RisultatiPlinto r;
    r.Messaggio = std::move(messaggio);
    return r;
}

}  // namespace

RisultatiPlinto AnalisiPlinto(const DatiPlinto& d, const MaterialiCalcolo& m, const OpzioniPlinto& o) {
    if (!(d.FiTerreno >= 0 && d.FiTerreno <= 50))
        return Fallito("Angolo di attrito interno=" + rt::number_text(d.FiTerreno) + ": Valore non ammesso.");

    RisultatiPlinto r;
    const GeometriaDelPlinto g = GeometriaPlinto(d);
    r.Calcolo = CopiaPlinto(d, g, m);
    const PlintoCalcolo& p = r.Calcolo;
    r.Combinazioni = CombinazioniDelPlinto(p, o.Psi1, o.Psi2);
    r.Risultante = RisultanteDelPlinto(p, r.Combinazioni.Nd);
    if (auto no = ControllaRisultante(p, r.Combinazioni, r.Risultante); !no.empty()) return Fallito(no);
    const RisultantePlinto& ris = r.Risultante;

    if (!p.UsaCaricoLimite) {
        if (p.MetodoCalcolo != 1 && !(p.CoeffSicurezza > 0))
            return Fallito("Coeff. di sicurezza=" + rt::number_text(p.CoeffSicurezza) + ": Valore non ammesso.");
        std::string no;
        try {
            r.Portanza = CapacitaPortante(p.Terreno, ris.BEfficace, ris.LEfficace, ris.N, ris.H, ris.Theta,
                                          o.CartellaProgramma, no);
        } catch (const ErroreTabellaTerreno& e) {
            return Fallito(std::string(kNonEseguibile) + "Tabella del terreno non leggibile (" + e.detail() + ").");
        }
        if (!no.empty()) return Fallito(no);
    }

    std::string no;
    if (!PressioniDelPlinto(ris.N, ris.eXm, ris.eYm, p.Lmx, p.Lmy, r.Pressioni, no)) return Fallito(no);

    if (p.MetodoCalcolo == 1) {
        r.GammaR = o.GammaR;
        r.Ed = ris.N / (ris.BEfficace * ris.LEfficace);
        r.Rd = r.Portanza.QLimite / r.GammaR;
        r.VerificaSL = r.Ed <= r.Rd;
        r.TensioneRifTerreno = r.Ed;
    } else {
        r.TensioneRifTerreno = p.UsaCaricoLimite ? p.CaricoLimite : r.Portanza.QLimite / p.CoeffSicurezza;
        r.VerificaTA = r.Pressioni.Massima <= r.TensioneRifTerreno;
    }
    r.Riuscito = true;
    return r;
}

}  // namespace dunor
