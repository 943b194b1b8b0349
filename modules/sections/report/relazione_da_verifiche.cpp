// The allowable-stress report's fields from the records of the check run.
#include "modules/sections/report/relazione_da_verifiche.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor::relazione_sezione {

void RiempiVerificaTA(DatiRelazioneSezione& r, const sez::DatiVerificaTA& dati, const sez::EsitoVerificaTA& e) {
    r.MomentoRisultante = 100 * std::hypot(dati.Mx, dati.My);
    r.SigmaMax = r.SigmaMin = r.SigmaFerroMax = 0;
    r.DistanzaAsseNeutro = r.AltezzaFlessione = r.AngoloAsseNeutro = 0;
    r.TauDaTaglio = r.TauDaTorsione = r.TensioneIdeale = 0;
    if (!e.valido) return;
    const sez::TensioniFlessione& t = e.tensioni;
    r.SigmaMax = t.SigmaMax;
    r.SigmaMin = t.SigmaMin;
    r.SigmaFerroMax = -t.SigmaFerroMax;  // compression positive, as the section's stresses
    r.DistanzaAsseNeutro = t.ProfAsseNeutro;
    const double g = std::hypot(t.tensione.a, t.tensione.b);
    if (t.AsseNeutro && g > 0 && !dati.contorno.empty()) {
        // The extreme fibres along the stress gradient.
        double lo = 0, hi = 0;
        bool primo = true;
        for (const sez::Punto& p : dati.contorno) {
            const double s = (t.tensione.a * p.x + t.tensione.b * p.y) / g;
            lo = primo ? s : std::min(lo, s);
            hi = primo ? s : std::max(hi, s);
            primo = false;
        }
        r.AltezzaFlessione = hi - lo;
        // The neutral axis's direction from the principal axis ξ, within ±90°.
        double ang = std::atan2(-t.tensione.a, t.tensione.b) - e.proprieta.AngoloAssePrinc;
        while (ang > std::numbers::pi / 2) ang -= std::numbers::pi;
        while (ang <= -std::numbers::pi / 2) ang += std::numbers::pi;
        r.AngoloAsseNeutro = ang;
    }
    const sez::ProprietaOmogenee& p = e.proprieta;
    r.AreaSezione = p.AreaSezione;
    r.Area = p.Area;
    r.YBaricentro = p.YBaricentro;
    r.InerziaXOrig = p.InerziaXOrig;
    r.InerziaYOrig = p.InerziaYOrig;
    r.MomentoCentrifugo = p.MomentoCentrifugo;
    r.InerziaXi = p.InerziaXi;
    r.InerziaEta = p.InerziaEta;
    r.RaggioXi = p.RaggioXi;
    r.RaggioEta = p.RaggioEta;
    r.AngoloAssePrinc = p.AngoloAssePrinc;
    r.AngoloAsseEta = p.AngoloAsseEta;
    r.SezReagente = p.ParteTolta ? 1 : 0;
    if (e.taglio && e.taglio->valido) {
        r.TauDaTaglio = e.taglio->TauDaTaglio;
        r.TauDaTorsione = e.taglio->TauDaTorsione;
        r.TensioneIdeale = e.taglio->TensioneIdeale;
        r.StaffeVerificate = e.taglio->StaffeVerificate;
    } else {
        r.TensioneIdeale = std::fabs(t.SigmaMax);
    }
}

}  // namespace dunor::relazione_sezione
