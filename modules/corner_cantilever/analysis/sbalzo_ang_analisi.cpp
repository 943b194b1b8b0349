#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"

#include <cstddef>
#include <string>

#include "common/cantilevers/ripartitori.h"
#include "common/materials/materiali.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_contrappeso.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_mensola.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_validazione.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_ventaglio.h"

namespace dunor {

SbalzoAngCalcolo CalcoloSbalzoAngDa(const DatiSbalzoAng& d, const MaterialiCalcolo& m, const OpzioniSbalzoAng& o) {
    SbalzoAngCalcolo k;
    k.StatiLimite = d.MetodoCalcolo == 1;
    k.L = d.LuceSbalzo;
    k.h = d.AltezzaSbalzo;
    k.b = d.BaseTraveBordo;
    k.Bp = d.BasePilastro;
    k.hs = d.AltezzaSolaio;
    k.i = d.InterasseTravetti;
    k.F = d.FasciaPiena;
    k.c = d.Copriferro;
    k.n = d.CoeffOmog;
    k.G1 = d.CaricoPermStrutturale;
    k.G2 = d.CaricoPermNonStrutturale;
    k.Q = d.CaricoAccidentale;
    // The "Favorevole" box of G2 does not enter: G1's governs both permanent loads.
    k.Fattori = FattoriCaricoSbalzoDa(k.StatiLimite, d.FavorevoleG1 == 1, d.FavorevoleQ == 1);
    k.G1d = k.Fattori.G1 * k.G1;
    k.G2d = k.Fattori.G2 * k.G2;
    k.Qd = k.Fattori.Q * k.Q;
    k.qd = k.Qd + k.G2d + k.G1d;
    k.Costanti = m;
    k.Costanti.Copriferro = d.Copriferro;
    k.Costanti.CoeffOmog = d.CoeffOmog;
    k.SigmaC = k.StatiLimite ? m.Fcd : d.SigmaCAmm;
    k.SigmaFe = k.StatiLimite ? m.Fyd : d.SigmaFeAmm;
    k.Opzioni = o;
    return k;
}

namespace {

RisultatiSbalzoAng Fallito(std::string messaggio) {
    RisultatiSbalzoAng r;
    r.Messaggio = std::move(messaggio);
    return r;
}

}  // namespace

RisultatiSbalzoAng AnalisiSbalzoAng(const DatiSbalzoAng& d, const MaterialiCalcolo& m, const OpzioniSbalzoAng& o) {
    if (const auto vuota = VerificaBaseValoriSbalzoAng(d)) return Fallito(vuota->messaggio);
    if (const auto dato = VerificaDatiSbalzoAng(d)) return Fallito(dato->messaggio);
    const SbalzoAngCalcolo k = CalcoloSbalzoAngDa(d, m, o);
    DatiMateriali valori = m;
    valori.Copriferro = d.Copriferro;
    valori.CoeffOmog = d.CoeffOmog;
    valori.SigmaCAmm = d.SigmaCAmm;
    valori.SigmaFeAmm = d.SigmaFeAmm;
    if (std::string e = ControllaMaterialiCalcolo(valori, m, d.MetodoCalcolo); !e.empty()) return Fallito(e);
    if (std::string e = ControllaAcciaioSLU(m, d.MetodoCalcolo); !e.empty()) return Fallito(e);
    if (!(k.n > 0)) return Fallito("Il coefficiente di omogeneizzazione deve essere maggiore di zero.");
    if (!(k.SigmaC > 0) || !(k.SigmaFe > 0))
        return Fallito("Le tensioni di calcolo del calcestruzzo e dell'acciaio devono essere maggiori di zero.");

    RisultatiSbalzoAng r;
    r.StatiLimite = k.StatiLimite;
    r.CaricoG1 = k.G1;
    r.CaricoG2 = k.G2;
    r.CaricoQ = k.Q;
    r.Fattori = k.Fattori;
    r.CaricoG1Calcolo = k.G1d;
    r.CaricoG2Calcolo = k.G2d;
    r.CaricoQCalcolo = k.Qd;
    r.CaricoTotaleCalcolo = k.qd;
    r.SigmaCCalcolo = k.SigmaC;
    r.SigmaFeCalcolo = k.SigmaFe;
    r.Costanti = k.Costanti;
    const auto rapporti = RapportiCombinazioneSbalzoDa(k.G1, k.G2, k.Q, k.qd, o.Psi1, o.Psi2);
    if (!rapporti || !(k.qd > 0)) return Fallito(kNessunCaricoSbalzoAng);
    r.Rapporti = *rapporti;
    r.AltezzaInternaSbalzo = k.h - 2 * k.c;
    r.AltezzaInternaTrave = k.hs - 2 * k.c;

    if (std::string e = ProgettaMensolaSbalzoAng(k, r); !e.empty()) return Fallito(e);
    DimensionaTraveContrappeso(k, r);

    IngressoVentaglio v;
    v.L = k.L;
    v.b = k.b;
    v.c = k.c;
    v.F = k.F;
    v.Lateriz = o.Lateriz;
    v.Lc = r.LunghezzaTraveContrappeso;
    v.bc = r.BaseTraveContrappeso;
    v.S = r.LatoSbalzoAngolo;
    v.E = r.SemiAperturaFerriSbalzo;
    v.N = r.NumFerriSbalzo;
    const VentaglioSbalzo f = VentaglioSbalzoAng(v);
    r.EstensioneVentaglio = f.EstensioneVentaglio;
    for (std::size_t k5 = 1; k5 < r.LunghezzeFerriSbalzo.size(); ++k5) r.LunghezzeFerriSbalzo[k5] = f.Lunghezze[k5];
    r.LunghezzeFerriSbalzoRif = r.LunghezzeFerriSbalzo;
    for (std::size_t a = 1; a < r.AngoliFerriSbalzo.size(); ++a) r.AngoliFerriSbalzo[a] = f.Angoli[a];
    r.XFineFerroCentrale = f.XFineFerroCentrale;
    r.YFineFerroCentrale = f.YFineFerroCentrale;

    if (std::string e = ArmaTraveContrappeso(k, r); !e.empty()) return Fallito(e);

    IngressoRipartitori ir;
    ir.CaricoCalcolo = k.qd;
    ir.Luce = k.L;
    ir.Interasse = k.i;
    ir.SigmaFe = k.SigmaFe;
    ir.AltezzaUtile = k.h - k.c;
    ir.FiMinRipart = o.FiMinRipart;
    const Ripartitori rp = ProgettaRipartitori(ir);
    if (!rp.Riuscito) return Fallito(rp.Messaggio);
    r.PassoRipartizione = rp.Passo;
    r.DiametroRipartizione = rp.Diametro;
    r.FerriRipartizione = rp.Testo;
    r.Riuscito = true;
    return r;
}

}  // namespace dunor
