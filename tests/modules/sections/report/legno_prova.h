#pragma once
// A glulam GL24h rectangle checked by the timber limit-state check, its results put in the
// report record by RiempiRelazioneLegno as the window does.
#include <cmath>

#include "modules/sections/analysis/fattori_legno.h"
#include "modules/sections/analysis/verifiche_legno.h"
#include "modules/sections/materials/materiali_sezione.h"
#include "modules/sections/report/relazione_legno_dati.h"
#include "tests/modules/sections/report/relazione_prova.h"

namespace dunor::test {

struct AzioniLegno {
    double N = 0, Mx = 0, My = 0, V = 0, T = 0;  // kg, kg·m
};

struct TraveLegno {
    double b = 12, h = 30;
    const char* luce = "400";
    std::string fuoco = "R30";
    std::array<bool, 4> lati{false, true, false, true};  // right and left faces
    std::string tipo = "rettangolare";
    int vincoli_xy = 0, vincoli_xz = 0;
    sez::EsitoFattoriLegno fattori;
    sez::DatiLegnoSL dati;
    sez::EsitoLegnoSL esito;
};

class RelazioneLegno : public RelazioneSezione {
protected:
    // Runs the timber factors and check on t with the actions a and fills the record d.
    void legno(TraveLegno& t, const AzioniLegno& a) {
        d = {};
        RelazioneSezione::SetUp();
        d.XPoligono = {0, 0, t.b, t.b};
        d.YPoligono = {0, t.h, t.h, 0};
        d.Intestazione = "Mario Rossi - via Roma 1, Milano";
        sez::DatiFattoriLegno df;
        df.IndiceClasse = 2;
        df.Classe = sez::ClasseLegno(2, sez::NomeClasseLegno(2), {});
        df.Kmod = 0.8;
        df.ClasseServizio = 1;
        df.TipoSezione = t.tipo;
        df.Base = t.b, df.Altezza = t.h;
        df.ResFuoco = t.fuoco;
        df.LatoFuoco = t.lati;
        df.TestiTrave = {t.luce, "0", "10", "0", "100", "50", "200"};
        df.IndiceQacc = 0;
        t.fattori = sez::FattoriLegnoSezione(df, {});
        ASSERT_TRUE(t.fattori.valido) << t.fattori.messaggio;
        sez::DatiLegnoSL& s = t.dati;
        s = {};
        s.classe = df.Classe;
        s.f = t.fattori.f;
        s.TipoSezione = t.tipo;
        const double b = t.b, h = t.h;
        s.Base = b, s.Altezza = h, s.Area = b * h;
        s.XBaricentro = b / 2, s.YBaricentro = h / 2;
        s.InerziaXi = b * h * h * h / 12, s.InerziaEta = h * b * b * b / 12;
        s.RaggioXi = h / std::sqrt(12.0), s.RaggioEta = b / std::sqrt(12.0);
        const double lg = std::max(b, h), c = std::min(b, h);
        s.InerziaTorsionale = lg * c * c * c * (1.0 / 3 - 0.21 * c / lg * (1 - std::pow(c / lg, 4) / 12));
        s.ModuloTorsionale = sez::ModuloTorsioneRettangolo(lg, c);
        s.XMin = 0, s.XMax = b, s.YMin = 0, s.YMax = h;
        s.SforzoNormale = a.N, s.MomentoX = a.Mx, s.MomentoY = a.My, s.Taglio = a.V, s.MomentoTorcente = a.T;
        s.VincoliXY = t.vincoli_xy, s.VincoliXZ = t.vincoli_xz;
        t.esito = sez::VerificaLegnoSL(s);
        ASSERT_TRUE(t.esito.valido) << t.esito.messaggio;
        d.TipoVerifica = "SLU_PresFles";
        d.Profilato.Nome = t.tipo;
        d.Profilato.DistBaricentroY = h / 2;
        d.Profilato.DistBaricentroX = b / 2;
        d.InerziaXOrig = s.InerziaXi;
        d.InerziaYOrig = s.InerziaEta;
        RiempiRelazioneLegno(d, df, s, t.esito, "Media durata");
    }

    // The report of d, its text read back from the saved file.
    std::string relazione(EsitoRelazioneSezione* e = nullptr, FinestraSezione* f = nullptr) {
        FinestraSezione propria;
        FinestraSezione& fin = f ? *f : propria;
        const EsitoRelazioneSezione r = CreaFileRTF_Legno(fin.RTBox, d);
        EXPECT_TRUE(r.Salvata) << (r.Messaggi.empty() ? "" : r.Messaggi.back());
        if (e) *e = r;
        return r.Salvata ? testo(r) : "";
    }
};

}  // namespace dunor::test
