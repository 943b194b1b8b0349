#pragma once
// The 30 × 50 section with 3ø16 at 4 cm from each face, checked at the ultimate limit state by
// the polygonal check, and its report record; a working folder with "\Doc" and "\Img".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/sezione_poligonale.h"
#include "common/sections/stato_risultati_slu.h"
#include "common/stato.h"
#include "modules/sections/analysis/verifica_ta.h"
#include "modules/sections/report/relazione_sezione.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace dunor::test {

using namespace relazione_sezione;

struct FinestraSezione : platform::Form {
    FinestraSezione() : platform::Form("Sezioni") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

inline std::string leggi_file(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The line of the text that begins with `inizio` (without its line break), empty when none.
inline std::string riga(const std::string& t, const std::string& inizio) {
    std::size_t p = 0;
    while (p < t.size()) {
        std::size_t q = t.find_first_of("\r\n", p);
        if (q == std::string::npos) q = t.size();
        const std::string l = t.substr(p, q - p);
        if (l.rfind(inizio, 0) == 0) return l;
        p = q + 1;
    }
    return "";
}
// The box's character position of a byte offset of its UTF-8 text.
inline long posizione(const std::string& t, std::size_t byte) {
    long k = 0;
    for (std::size_t i = 0; i < byte && i < t.size(); ++i) k += (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80;
    return k;
}
// The number after the last blank of a line, read with the decimal comma.
inline double numero(const std::string& l) {
    std::string s = l.substr(l.find_last_of(" \t") + 1);
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

// Whether the line beginning with `inizio` is written bold light red.
inline bool marcata(platform::RichTextBox& box, const std::string& inizio) {
    const std::string t = box.Text();
    const std::size_t q = t.find(inizio);
    if (q == std::string::npos) return false;
    box.SetSelStart(posizione(t, q) + 1);
    box.SetSelLength(3);
    return box.SelBold() == std::optional<bool>(true) && box.SelColor() == std::optional<std::uint32_t>(0x0000FFu);
}

// The allowable stresses of the fixture's concrete (Rck 300) and bars [kg/cm²].
inline void ammissibili_ca(DatiRelazioneSezione& d) {
    d.SigmaCAmm = 97.5;
    d.SigmaFeAmm = 2600;
    d.TauC0 = 6;
    d.TauC1 = 18.28;
    d.TauTorsione = 22.85;
}
// The fixture's 30 × 50 with 3ø16 at 4 cm from each face, by allowable stresses, cracked, under
// Mx [kg·m].
inline sez::DatiVerificaTA rettangolo_fessurato(const char* tipo, double Mx) {
    sez::DatiVerificaTA v;
    v.TipoVerifica = tipo;
    v.contorno = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    for (int i = 0; i < 3; ++i) {
        v.ferri.push_back({4.0 + 11 * i, 4, 16});
        v.ferri.push_back({4.0 + 11 * i, 46, 16});
    }
    v.Parziale = true;
    v.Mx = Mx;
    return v;
}

// The lines of the box that hold bold light-red text: the failed lines as the reader sees them.
inline std::vector<std::string> righe_rosse(const platform::RichTextBox& box) {
    std::vector<std::string> v;
    for (const platform::RichParagraph& p : box.document().paragraphs()) {
        bool rossa = false;
        std::string t;
        for (const platform::RichRun& r : p.runs) {
            t += r.text;
            const bool visibile = r.text.find_first_not_of(" \t") != std::string::npos;
            if (r.kind == platform::RichRun::Kind::Text && visibile && r.format.bold && r.format.color == 0x0000FFu)
                rossa = true;
        }
        if (rossa) v.push_back(t);
    }
    return v;
}
// The report says "Una o più verifiche non sono soddisfatte!" exactly when it shows a failed
// line, and counts failures exactly when it shows one.
inline void esito_coerente(const EsitoRelazioneSezione& e, const platform::RichTextBox& box) {
    const std::vector<std::string> rosse = righe_rosse(box);
    bool messaggio = false;
    for (const std::string& m : e.Messaggi) messaggio |= m == "Una o più verifiche non sono soddisfatte!";
    EXPECT_EQ(messaggio, !rosse.empty());
    EXPECT_EQ(e.NumNonVerificate > 0, !rosse.empty());
}

// Fibre sum of the rectangle b × h with bars As at depth c and h − c, for the neutral axis at x
// below the compressed (upper) edge, by the pivots of the parabola-rectangle concrete and the
// elastic–perfectly plastic steel (EN 1992-1-1, 3.1.7 and 3.2.7): N [kg] and M [kg·m] about
// mid-depth, compression positive.
struct Coppia {
    double N = 0, M = 0;
};
inline Coppia somma_fibre_rettangolo(double b, double h, double c, double As, double x) {
    const auto& m = Materiali;
    const double ec2 = m.EpsC2, ecu = m.EpsCu, eud = std::fabs(m.EpsUd), eyd = m.EpsYd;
    const double d = h - c;
    double ec;
    if (x >= h) ec = ec2 * x / (x - h * (ecu - ec2) / ecu);
    else if (x >= d * ecu / (ecu + eud)) ec = ecu;
    else ec = eud * x / (d - x);
    auto eps = [&](double z) { return ec * (x - z) / x; };
    Coppia p;
    const int n = 4000;
    const double dz = h / n;
    for (int i = 0; i < n; ++i) {
        const double z = (i + 0.5) * dz, e = eps(z);
        if (e <= 0) continue;
        const double s = e >= ec2 ? m.Fcd : m.Fcd * (2 * e / ec2 - (e / ec2) * (e / ec2));
        p.N += s * b * dz;
        p.M += s * b * dz * (h / 2 - z);
    }
    for (double z : {c, d}) {
        const double e = eps(z);
        const double s = std::fabs(e) < eyd ? m.Fyd * e / eyd : (e > 0 ? m.Fyd : -m.Fyd);
        p.N += As * s;
        p.M += As * s * (h / 2 - z);
    }
    p.M /= 100;
    return p;
}

// An IPE 300 in S 235 checked by limit states, its steel results as the checks leave them:
// h 30, b 15, tf 1.07, tw 0.71 cm, Wpl,y 628.4 cm³, Av 25.68 cm², A 53.81 cm², γM0 1.05.
namespace ipe300 {
constexpr double kFy = 2350, kG0 = 1.05, kWpl = 628.4, kAv = 25.68;
inline const double kVcRd = kAv * kFy / (std::sqrt(3.0) * kG0);  // EN 1993-1-1 (6.18)
inline const double kMcRd = kWpl * kFy / kG0;                    // (6.13), kg·cm

}  // namespace ipe300
inline void acciaio_ipe300(DatiRelazioneSezione& d) {
    using namespace ipe300;
    d.Materiale = "Acciaio";
    d.EscludiFerri = 1;
    d.TipoVerifica = "SLU_FlesTag";
    d.TipoSezione = "Profilato I IPE 300";
    d.Profilato = {};
    d.Profilato.Nome = "IPE 300";
    d.Profilato.Altezza = 30;
    d.Profilato.Base = 15;
    d.Profilato.SpessoreAla = 1.07;
    d.Profilato.SpessoreAnima = 0.71;
    d.ClasseAcciaio = "S 235      (EN 10025-2)";
    d.FykAcciaio = kFy;
    d.FtkAcciaio = 3600;
    d.Intestazione = "Mario Rossi - via Roma 1";
    // the profile's own properties (catalogue values)
    d.XPoligono.clear();
    d.YPoligono.clear();
    d.FerriSup.clear();
    d.FerriInf.clear();
    d.Altezza = 30;
    d.AreaSezione = d.Area = 53.81;
    d.Profilato.DistBaricentroY = 15;
    d.Profilato.DistBaricentroX = 7.5;
    d.InerziaXOrig = d.InerziaXi = 8356;
    d.InerziaYOrig = d.InerziaEta = 603.8;
    d.RaggioXi = 12.46;
    d.RaggioEta = 3.35;
    d.AngoloAsseEta = std::acos(0.0);  // η at 90°
    d.MomentoStaticoY = d.MomentoStaticoZ = 0;
    d.WelY = 557.1;
    d.WelZ = 80.5;
    d.Profilato.ModuloPlasticoY = 628.4;
    d.Profilato.ModuloPlasticoZ = 125.2;
    d.Profilato.CostanteTorsione = 20.12;
    d.Profilato.CostanteIngobbamento = 125900;
    RisultatiAcciaioRelazione& a = d.Acciaio;
    a.Calcolati = true;
    a.ClasseSezN = a.ClasseSezM = a.ClasseSezMN = a.ClasseSezione = 1;
    a.Epsilon = 1;
    a.GammaM0 = kG0;
    a.GammaM1 = 1.05;
    a.GammaM2 = 1.25;
    a.WResY = kWpl;
    a.AreaTaglio = kAv;
    a.VcRd = kVcRd;
    a.McRd = kMcRd;
    a.NcRd = 53.81 * kFy / kG0;
    a.MbRd = 1e9;  // lateral-torsional buckling not governing unless a test says so
    a.Eta = 1.2;
    a.AltezzaAnima = 30 - 2 * 1.07;
}

class RelazioneSezione : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        rt::set_decimal_separator(',');
        Materiali = {};
        Materiali.Rck = 300;
        Materiali.Fyk = 4500;
        Materiali.TipoAcciaio = "B450C";
        Materiali.ClasseCls = "C25/30";
        Materiali.OpzLegameAcciaio = 0;
        CalcolaMateriali();
        lavori = rt::map_path("C:\\Lavori");
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        d.PercorsoLavori = "C:\\Lavori";
        d.NomeFile = "prova.sez";
        d.NomeFileBase = "prova";
        d.Giorno = 5;
        d.Mese = 3;
        d.Anno = 2026;
        sezione();
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    void immagine(const std::string& nome, int w = 400, int h = 300) {
        platform::Image img(w, h, 0xFFFFFFFFu);
        for (int x = 0; x < w; ++x) img.set_pixel(x, h / 2, 0xFF0000FFu);
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / nome).string()));
    }

    // The section in the shared state of the polygonal check and in the record.
    void sezione() {
        auto& sv = SezioneVerifica;
        const double X[4] = {0, 0, 30, 30}, Y[4] = {0, 50, 50, 0};
        sv.XPoligono.redim(1, 4);
        sv.YPoligono.redim(1, 4);
        for (long i = 1; i <= 4; ++i) {
            sv.XPoligono(i) = X[i - 1];
            sv.YPoligono(i) = Y[i - 1];
            d.XPoligono.push_back(X[i - 1]);
            d.YPoligono.push_back(Y[i - 1]);
        }
        sv.NumVerticiPoligono = 4;
        sv.ArmaturaPerimetrale = 0;
        sv.EscludiFerri = 0;
        sv.TipoSezione = "rettangolare";
        for (bool sup : {true, false}) {
            StratoFerri& s = sup ? sv.FerriSup : sv.FerriInf;
            s = {};
            s.Dimensiona(3);
            s.NumFerri1 = 3;
            for (long i = 1; i <= 3; ++i) {
                s.DiametroFerro(i) = 16;
                s.AscissaFerro(i) = 4 + 11 * (i - 1);
                s.OrdinataFerro(i) = sup ? 46 : 4;
                (sup ? d.FerriSup : d.FerriInf).push_back({4.0 + 11 * (i - 1), sup ? 46.0 : 4.0, 16});
            }
        }
        sv.XBaricentroSez = 15;
        sv.YBaricentroSez = 25;
        d.TipoSezione = "rettangolare";
        d.Profilato.Nome = "rettangolare";
        d.BaseInferiore = 30;
        d.Altezza = 50;
        d.AreaSezione = 1500;
        d.Profilato.DistBaricentroY = 25;
        d.Profilato.DistBaricentroX = 15;
        d.InerziaXOrig = 30 * 50 * 50 * 50 / 12.0;
        d.InerziaYOrig = 50 * 30 * 30 * 30 / 12.0;
        d.InerziaXi = d.InerziaXOrig;
        d.InerziaEta = d.InerziaYOrig;
        d.RaggioXi = std::sqrt(d.InerziaXi / 1500);
        d.RaggioEta = std::sqrt(d.InerziaEta / 1500);
        d.CopriferroSup = 4;
        d.CopriferroInf = 4;
        d.StringaFerriSup = "3\xC3\xB8" "16";
        d.StringaFerriInf = "3\xC3\xB8" "16";
        CopiaMateriali(d, Materiali);
    }

    // The ultimate check of (N, M) by the polygonal check, its results copied into the record.
    std::optional<double> verifica(double N, double M) {
        SezionePoligonale s;
        const auto& sv = SezioneVerifica;
        for (long i = 1; i <= sv.NumVerticiPoligono; ++i) {
            s.XPoligono.push_back(sv.XPoligono(i));
            s.YPoligono.push_back(sv.YPoligono(i));
        }
        s.FerriSup = sv.FerriSup;
        s.FerriInf = sv.FerriInf;
        s.TipoSezione = sv.TipoSezione;
        s.XBaricentroSez = 15;
        s.YBaricentroSez = 25;
        CalcolaMateriali();
        const EsitoSLU_SezioneGenerica r = CalcolaSLU_SezioneGenerica(s, Materiali, N, M, 50);
        const std::optional<double> x = r.x;
        EXPECT_TRUE(r.Equilibrio) << r.Errore << r.Messaggio;
        d.TipoVerifica = "SLU_PresFles";
        d.MomentoX = M;
        d.MomentoYEd = std::fabs(M) * 100;
        d.SforzoNormale = N;
        d.MomentoUltimo = r.MomentoUltimo;
        d.SforzoNormaleUltimo = r.SforzoNormaleUltimo;
        d.GradoSicurezza = r.GradoSicurezza;
        d.YAsseNeutro = x.value_or(0);
        d.EpsCSup = r.EpsCls;
        d.EpsSSup = r.EpsAcciaio;
        d.EpsSInf = r.EpsAcciaioTeso;
        d.EpsCInf = r.EpsClsOpposto;
        d.SigCUltimo = r.SigmaCls;
        d.SigSUltimo = r.SigmaAcciaioTeso;
        return x;
    }

    std::string testo(const EsitoRelazioneSezione& e) {
        FinestraSezione f;
        std::string errore;
        EXPECT_TRUE(f.RTBox.LoadFile(rt::map_path(e.File).string(), &errore)) << errore;
        return f.RTBox.Text();
    }

    std::filesystem::path lavori;
    DatiRelazioneSezione d;
};

}  // namespace dunor::test
