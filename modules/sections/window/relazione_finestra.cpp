// The writers' record filled from the section window's state, and the writer each check ends
// with.
#include "modules/sections/window/relazione_finestra.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "modules/sections/report/relazione_da_verifiche.h"
#include "modules/sections/report/relazione_da_acciaio.h"
#include "modules/sections/report/relazione_legno_dati.h"
#include "runtime/paths.h"

namespace dunor::relazione_sezione {

namespace {

std::string trim(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// "3ø16", "2ø16+1ø14": the layer's two groups of bars.
std::string StringaStrato(const StratoFerri& s) {
    auto diametro = [&](int gruppo) -> int {
        const int d = gruppo == 1 ? s.Diametro1 : s.Diametro2;
        if (d > 0) return d;
        const int i = gruppo == 1 ? 1 : s.NumFerri1 + 1;
        return i >= 1 && i <= s.NumeroFerri() ? s.DiametroFerro(i) : 0;
    };
    std::string t;
    if (s.NumFerri1 > 0) t = std::to_string(s.NumFerri1) + "\xC3\xB8" + std::to_string(diametro(1));
    if (s.NumFerri2 > 0) {
        if (!t.empty()) t += "+";
        t += std::to_string(s.NumFerri2) + "\xC3\xB8" + std::to_string(diametro(2));
    }
    return t;
}

std::vector<BarraRelazione> Barre(const StratoFerri& s) {
    std::vector<BarraRelazione> v;
    for (int i = 1; i <= s.NumeroFerri(); ++i) v.push_back({s.AscissaFerro(i), s.OrdinataFerro(i), s.DiametroFerro(i)});
    return v;
}

ProfiloRelazione Profilo(const sez::DatiSezione& d, const sez::ProprietaOmogenee& pr) {
    const ProfiloAcciaio& p = d.Profilato;
    ProfiloRelazione r;
    r.Nome = trim(p.Nome).empty() ? d.TipoSezione : p.Nome;
    r.Base = p.Base;
    r.Altezza = p.Altezza;
    r.SpessoreAla = p.SpessoreAla;
    r.SpessoreAnima = p.SpessoreAnima;
    r.RaggioRaccordo = p.RaggioRaccordo;
    r.BaseSup = BaseSup(p);
    r.BaseInf = BaseInf(p);
    r.SpessoreAlaSup = p.SpessoreAlaSup;
    r.SpessoreAlaInf = p.SpessoreAlaInf;
    r.SpessoreSin = SpessoreAnimaSin(p);
    r.SpessoreDes = SpessoreAnimaDes(p);
    r.RaggioBordo = RaggioBordo(p);
    r.NumLati = NumLati(p);
    r.ModuloPlasticoY = p.ModuloPlasticoY;
    r.ModuloPlasticoZ = p.ModuloPlasticoZ;
    r.CostanteTorsione = p.CostanteTorsione;
    r.CostanteIngobbamento = p.CostanteIngobbamento;
    // The centroid from the lowest and from the leftmost vertex of the outline.
    if (!d.Poligono.empty()) {
        double xmin = d.Poligono[0].x, ymin = d.Poligono[0].y;
        for (const sez::Punto& q : d.Poligono) {
            xmin = std::min(xmin, q.x);
            ymin = std::min(ymin, q.y);
        }
        r.DistBaricentroY = pr.YBaricentroSez - ymin;
        // The ring with an eccentric hole keeps its eccentricity there.
        r.DistBaricentroX = trim(r.Nome) == "anulare asimm" ? DistBaricentroX(p) : pr.XBaricentroSez - xmin;
    }
    return r;
}

}  // namespace

DatiRelazioneSezione RiempiDatiRelazione(const FonteRelazioneSezione& f) {
    const sez::DatiSezione& s = f.dati;
    const StatoMateriali& m = f.materiali;
    const sez::ProprietaOmogenee& pr = f.proprieta;
    const auto& v = s.ValoriDati;
    DatiRelazioneSezione d;
    // frame
    d.PercorsoLavori = f.PercorsoLavori;
    d.NomeFile = f.NomeFile;
    d.NomeFileBase = f.NomeFileBase;
    d.Font = f.Font;
    d.StampaIntest = f.StampaIntest;
    d.Committente = f.Committente;
    d.Intestazione = f.Intestazione;
    d.StampaCoordVer = f.StampaCoordVer;
    d.InserisciDominio = f.InserisciDominio;
    d.UMForza = f.UMForza;
    d.TipoVerifica = s.TipoVerifica;
    d.Materiale = s.Materiale;
    d.TipoSezione = s.TipoSezione;
    d.EscludiFerri = s.EscludiFerri;
    d.Giorno = f.Giorno;
    d.Mese = f.Mese;
    d.Anno = f.Anno;
    // geometry and elastic data
    d.Profilato = Profilo(s, pr);
    d.BaseInferiore = f.BaseInferiore;
    d.Altezza = f.Altezza;
    d.Parziale = s.Parziale;
    d.SezReagente = pr.ParteTolta ? 1 : 0;
    d.AreaSezione = pr.AreaSezione;
    d.Area = pr.Area;
    // About the lines through the outline's lowest and leftmost vertex, wherever the origin lies:
    // an outline centred on the origin has no zero static moment there.
    if (!s.Poligono.empty()) {
        double xmin = s.Poligono[0].x, ymin = s.Poligono[0].y;
        for (const sez::Punto& q : s.Poligono) {
            xmin = std::min(xmin, q.x);
            ymin = std::min(ymin, q.y);
        }
        d.MomentoStaticoY = pr.AreaSezione * (pr.YBaricentroSez - ymin);
        d.MomentoStaticoZ = pr.AreaSezione * (pr.XBaricentroSez - xmin);
    }
    d.InerziaXOrig = pr.InerziaXOrig;
    d.InerziaYOrig = pr.InerziaYOrig;
    d.MomentoCentrifugo = pr.MomentoCentrifugo;
    d.InerziaXi = pr.InerziaXi;
    d.InerziaEta = pr.InerziaEta;
    d.AngoloAssePrinc = pr.AngoloAssePrinc;
    d.AngoloAsseEta = pr.AngoloAsseEta;
    d.RaggioXi = pr.RaggioXi;
    d.RaggioEta = pr.RaggioEta;
    d.WelY = f.WelY;
    d.WelZ = f.WelZ;
    d.CoeffOmog = v[6] > 0 ? v[6] : 15;
    d.CopriferroSup = s.CopriferroSup;
    d.CopriferroInf = s.CopriferroInf;
    d.ArmaturaPerimetrale = f.ArmaturaPerimetrale;
    for (const sez::Punto& q : s.Poligono) {
        d.XPoligono.push_back(q.x);
        d.YPoligono.push_back(q.y);
    }
    d.FerriSup = Barre(s.FerriSup);
    d.FerriInf = Barre(s.FerriInf);
    d.StringaFerriSup = StringaStrato(s.FerriSup);
    d.StringaFerriInf = StringaStrato(s.FerriInf);
    // materials
    CopiaMateriali(d, m);
    d.ClasseAcciaio = f.ClasseAcciaio;
    d.FykAcciaio = f.FykAcciaio;
    d.FtkAcciaio = f.FtkAcciaio;
    // actions: the boxes' input values; the design moments in force·cm
    d.MomentoX = v[10];
    d.MomentoY = v[11];
    d.MomentoYEd = std::fabs(v[10]) * 100;
    d.MomentoZEd = std::fabs(v[11]) * 100;
    d.SforzoNormale = v[12];
    d.Taglio = v[13];
    d.MomentoTorcente = std::fabs(v[18]);
    d.AreaStaffe = v[19];
    d.PassoStaffe = v[20];
    d.DiametroStaffe = f.DiametroStaffe;
    d.BracciStaffe = f.BracciStaffe;
    // allowable stresses, as the boxes hold them
    d.SigmaCAmm = v[1];
    d.SigmaFeAmm = v[2];
    d.TauC0 = v[3];
    d.TauC1 = v[4];
    d.TauTorsione = v[5];
    d.SigmaAmmAcciaio = v[8];
    d.TauAmmAcciaio = v[9];
    d.TipoLegnameTA = f.TipoLegnameTA;
    d.CategoriaLegno = f.CategoriaLegno;
    d.SigmaTAmmLegno = v[14];
    d.SigmaCAmmLegno = v[15];
    d.SigmaFAmmLegno = v[16];
    d.TauAmmLegno = v[17];
    d.TipoTorsione = f.TipoTorsione;
    // checks
    d.ParzialeAbilitato = f.ParzialeAbilitato;
    d.Aggressivita = m.Aggressivita;
    d.CombinazioneScelta = f.CombinazioneScelta;
    if (f.CombinazioneScelta == 0 || f.CombinazioneScelta == 1)
        d.NomeCombinazione = f.NomiCombinazioni[static_cast<std::size_t>(f.CombinazioneScelta)];
    d.SigCLimRara = m.SigCLimRara;
    d.SigCLimQP = m.SigCLimQP;
    d.SigSLim = m.SigSLim;
    d.SigSLim2 = m.SigSLim2;
    d.WLim1 = m.WLim1;
    d.WLim2 = m.WLim2;
    if (const auto& e = f.esiti.flessione) {
        d.MomentoUltimo = e->MomentoUltimo;
        d.SforzoNormaleUltimo = e->SforzoNormaleUltimo;
        d.GradoSicurezza = e->GradoSicurezza;
        if (!e->Didascalia20.empty()) d.DidascaliaGrado = e->Didascalia20;
        d.YAsseNeutro = e->YAsseNeutro;
        d.TuttaCompressa = e->Didascalia16 == sez::kSezioneTuttaCompressa;
        d.TuttaTesa = e->Didascalia16 == sez::kSezioneTuttaTesa;
        d.EpsCSup = e->EpsClsSup;
        d.EpsSSup = e->EpsAccSup;
        d.EpsSInf = e->EpsAccInf;
        d.EpsCInf = e->EpsClsInf;
        d.SigCUltimo = e->SigmaCls;
        d.SigSUltimo = f.esiti.SigmaAcciaioTeso;
    }
    if (const auto& e = f.esiti.taglio) {
        d.VRd = e->VRd;
        d.VRsd = e->VRsd;
        d.VRcd = e->VRcd;
        d.TRcd = e->TRcd;
        d.TRsd = e->TRsd;
        d.RapportoTV = e->RapportoTV;
        d.StaffeVerificate = e->TaglioVerificato;
    }
    if (const auto& e = f.esiti.esercizio) {
        d.SigCRara = e->SigCRara;
        d.SigSRara = e->SigSRara;
        d.SigCQP = e->SigCQP;
        d.SigSQP = e->SigSQP;
        d.RiduzioneSpessore = e->RiduzioneSpessore;
        d.MomentoFessurazione = e->MomentoFessurazione;
        d.SezioneFessurata = e->SezioneFessurata;
        d.Wd = e->Wd;
        d.SigmaMax = e->SigmaC;
        d.SigmaFerroMax = e->SigmaS;
    }
    if (const auto& t = f.esiti.ta) RiempiVerificaTA(d, t->dati, t->esito);
    if (const auto& l = f.esiti.legno) RiempiRelazioneLegno(d, l->fattori, l->dati, l->esito, l->durata);
    if (const auto& a = f.esiti.acciaio) RiempiRelazioneAcciaio(d, a->dati, a->esito, a->NumFori, a->FiFori);
    return d;
}

ScrittoreRelazione SceltaRelazione(const std::string& t, const std::string& m, int MetodoVerifica) {
    using S = ScrittoreRelazione;
    if (m != "Calcestruzzo" && m != "Acciaio" && m != "Legno") return S::Nessuno;
    if (t == "TA_PresFles" || t == "TA_FlesTag" || t == "TA_TagTor") return S::TA;
    if (t == "SLU_PresFles") {
        if (m != "Legno") return S::SL;
        return MetodoVerifica == 1 ? S::Legno : S::TA;
    }
    if (t == "SLU_FlesTag") return m == "Calcestruzzo" ? S::Nessuno : m == "Acciaio" ? S::SL : S::Legno;
    if (t == "SLU_TagTor") return m == "Legno" ? S::Legno : S::SL;
    if (t == "SLE_Fessur" || t == "SLE_TensEserc") return m == "Calcestruzzo" ? S::SL : m == "Legno" ? S::Legno : S::Nessuno;
    return S::Nessuno;  // "SLU_Dominio" and unknown types
}

EsitoRelazioneSezione RelazioneNonDisponibile(const DatiRelazioneSezione& d) {
    EsitoRelazioneSezione e;
    e.FileRelazione = NomeFileRelazione(d.NomeFile, d.NomeFileBase);
    e.File = d.PercorsoLavori + "\\Doc\\" + e.FileRelazione;
    std::error_code ec;
    std::filesystem::remove(rt::map_path(e.File), ec);
    e.Messaggi.push_back(kMsgRelazioneNonDisponibile);
    return e;
}

EsitoRelazioneSezione ScriviRelazioneSezione(platform::RichTextBox& box, const DatiRelazioneSezione& d,
                                             int MetodoVerifica) {
    switch (SceltaRelazione(d.TipoVerifica, d.Materiale, MetodoVerifica)) {
        case ScrittoreRelazione::SL: return CreaFileRTF_SL(box, d);
        case ScrittoreRelazione::TA: return CreaFileRTF_TA(box, d);
        case ScrittoreRelazione::Legno: return CreaFileRTF_Legno(box, d);
        case ScrittoreRelazione::Nessuno: break;
    }
    return {};
}

}  // namespace dunor::relazione_sezione
