// The saved limit-state report as another program reads it: LibreOffice turns the RTF into a
// PDF, whose text and pictures poppler's tools read back. A machine without them fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/modules/columns/report/pilastri_relazione_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {
namespace {

std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
int comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}
std::size_t conta(const std::string& s, const std::string& x) {
    std::size_t n = 0;
    for (auto p = s.find(x); p != std::string::npos; p = s.find(x, p + x.size())) ++n;
    return n;
}

// Storey 2 fails its ultimate check on the weak axis: the PDF carries the chapters in order, the
// three tables with their headers and storey 2's values, the picture; the RTF marks in red only
// storey 2's factor and its "Non Verificato", and the closing message comes once.
TEST_F(RelazionePilastri, RelazioneLettaDalSuoPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    s.GradoSicurezzaB[2] = 0.87;
    FinestraRelazionePilastri f;
    const EsitoRelazione e = CreaFileRTFPilastri(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.Messaggi, std::vector<std::string>{"Una o pi\xC3\xB9 verifiche non sono soddisfatte!"});
    const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path();
    const std::string sorgente = leggi(rtf);
    // Red cells: the factor of storey 2 and its Esito only, in the colour the saved file gives red.
    std::smatch tabella;
    ASSERT_TRUE(std::regex_search(sorgente, tabella, std::regex("\\\\colortbl ?;([^}]*)\\}")));
    int rosso = 0, k = 1;
    for (std::size_t p = 0, q; (q = tabella[1].str().find(';', p)) != std::string::npos; p = q + 1, ++k)
        if (tabella[1].str().substr(p, q - p) == "\\red255\\green0\\blue0") rosso = k;
    ASSERT_GT(rosso, 0);
    const std::regex cf("\\\\cf" + std::to_string(rosso) + "(?![0-9])");
    EXPECT_EQ(std::distance(std::sregex_iterator(sorgente.begin(), sorgente.end(), cf), std::sregex_iterator()), 2);
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    ASSERT_TRUE(conversione) << conversione.uscita;
    const std::filesystem::path pdf = conversione.pdf;
    ASSERT_EQ(comando("pdftotext -layout '" + pdf.string() + "' -", lavori / "testo.txt"), 0);
    std::string testo;
    for (char ch : leggi(lavori / "testo.txt")) {
        if (ch == '\t') ch = ' ';
        if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
        testo += ch;
    }
    std::size_t dopo = 0;
    for (const std::string& x :
         {std::string("RELAZIONE DI CALCOLO"), std::string("PILASTRI IN C.A."), std::string("(D.M. 17/01/2018)"),
          std::string("1. DATI GEOMETRICI ED ELASTICI"), std::string("2. SOLLECITAZIONI E ARMATURE NEL PILASTRO"),
          std::string("Tab. 1 - Sollecitazioni e Armature"), std::string("Tab. 2 - Momenti flettenti di calcolo"),
          std::string("Tab. 3 - Armatura longitudinale minima"), std::string("Tab. 4 - Verifiche allo SLU"),
          std::string("Tab. 5 - Verifica Stato limite di limitazione delle tensioni"),
          std::string("Sezioni e armature pilastro"), std::string("3. COMPUTO MATERIALI"),
          std::string("Tab. 6 - Lista armature principali e secondarie"), std::string("Tab. 7 - Totali per diametro"),
          std::string("Armatura (B450C) [kg]"), std::string("( Studio Tecnico )")}) {
        const auto p = testo.find(x, dopo);
        EXPECT_NE(p, std::string::npos) << x;
        if (p != std::string::npos) dopo = p;
    }
    // Storey 2's rows: table A, table B with the failing factor, table C.
    const std::string N = n(s.SforzoNormale[2] / 1000, "0.0"), M = n(s.Momento[2] / 1000, "0.0");
    for (const std::string& riga :
         {"2 " + N + " " + M + " 502 " + n(s.AreaArmatura[2], "0.0") + " 30x30 8\xC3\xB8" "16 \xC3\xB8" "6/18",
          "2 " + N + " " + n(s.SforzoUltimoLiv[2] / 1000, "0.0") + " " + M + " " + n(s.MomentoUltimoLiv[2] / 1000, "0.0") +
              " " + n(2.02, "0.00") + " " + n(0.87, "0.00") + " " + n(43, "0.0") + " / " + n(50, "0.0") + " Non Verificato",
          "2 " + n(0.72 * s.SforzoNormale[2] / 1000, "0.0") + " " + n(0.6 * s.SforzoNormale[2] / 1000, "0.0") + " " +
              n(32, "0.0") + " " + n(22, "0.0") + " Verificato",
          std::string("Ganci (livello 1) 6 44 62")})
        EXPECT_NE(testo.find(riga), std::string::npos) << riga;
    EXPECT_EQ(conta(testo, "Sic."), 2u);  // "Coeff. Sic. h" and "… b", wrapped in their cells
    for (const char* x : {"Esito", "Riferimento", "Diametro"})
        EXPECT_NE(testo.find(x), std::string::npos) << x;
    EXPECT_EQ(conta(testo, "Non Verificato"), 1u);
    ASSERT_EQ(comando("pdfimages -list '" + pdf.string() + "'", lavori / "immagini.txt"), 0);
    std::istringstream righe(leggi(lavori / "immagini.txt"));
    int immagini = 0;
    for (std::string l; std::getline(righe, l);) {
        std::istringstream campi(l);
        std::string pagina, num, tipo;
        campi >> pagina >> num >> tipo;
        immagini += tipo == "image" ? 1 : 0;
    }
    EXPECT_EQ(immagini, 1);
}

// The numbers after `prefisso` in the text, up to the line's end: decimal commas read as points,
// the words and the slash between them left out.
std::vector<double> numeri_dopo(const std::string& testo, const std::string& prefisso, std::string* parole = nullptr) {
    std::vector<double> v;
    const auto p = testo.find("\n" + prefisso);
    if (p == std::string::npos) return v;
    const auto fine = testo.find('\n', p + 1);
    std::istringstream riga(testo.substr(p + 1 + prefisso.size(), fine - p - 1 - prefisso.size()));
    for (std::string w; riga >> w;) {
        std::string x = w;
        std::replace(x.begin(), x.end(), ',', '.');
        char* e = nullptr;
        const double d = std::strtod(x.c_str(), &e);
        if (!x.empty() && e && *e == 0) v.push_back(d);
        else if (parole && w != "/") *parole += (parole->empty() ? "" : " ") + w;
    }
    return v;
}

// C1 designed on the left fixed line, the storeys growing downward: the report shows, storey by
// storey and axis by axis, where each moment comes from, read back from its PDF. By hand here:
// N e_min with e_min = max(side / 20, 2 cm); the offset of the axes N_above (h − h_above) / 2
// summed from the roof (about the larger side only); the first-order moment the larger of the
// two and its source named; λ = H √12 / side, λlim = 15.4·0.7 / √ν with ν = N / (Ac fcd); where
// λ > λlim, e2 by the nominal curvature (ω = As fyd / (Ac fcd), Kr = (1 + ω − ν) / (1 + ω − 0.4)
// within 0 … 1, d = side − cover − 1, e2 = Kr εyd / (0.45 d) H² / 10) and N e2; the design
// moment their sum. The least steel: 0.15 N / fyd against 0.003 Ac, the rule of the larger named.
// Tolerance: half the printed digit.
TEST_F(RelazionePilastri, MomentiEArmaturaMinimaLettiDalPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    for (int metodo : {1, 0}) {
        SCOPED_TRACE(metodo);
        calcolata(metodo, kFiloSinistra);
        const bool sl = metodo == 1;
        FinestraRelazionePilastri f;
        const EsitoRelazione e = CreaFileRTFPilastri(f.RTBox, c);
        ASSERT_TRUE(e.Salvata);
        const std::filesystem::path rtf = rt::map_path(e.File);
        const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, rtf.parent_path());
        ASSERT_TRUE(conversione) << conversione.uscita;
        ASSERT_EQ(comando("pdftotext -layout '" + conversione.pdf.string() + "' -", lavori / "testo.txt"), 0);
        std::string testo = "\n";
        for (char ch : leggi(lavori / "testo.txt")) {
            if (ch == '\t') ch = ' ';
            if (ch == ' ' && (testo.back() == ' ' || testo.back() == '\n')) continue;
            testo += ch;
        }
        const auto tab_momenti = testo.find("Tab. 2 - Momenti flettenti di calcolo");
        const auto tab_minima = testo.find("Tab. 3 - Armatura longitudinale minima");
        ASSERT_NE(tab_momenti, std::string::npos);
        ASSERT_NE(tab_minima, std::string::npos);
        const std::string momenti = testo.substr(tab_momenti, tab_minima - tab_momenti);
        const std::string minima = testo.substr(tab_minima, testo.find("\nTab. 4", tab_minima) - tab_minima);
        // The design constants of C25/30 and B450C, the cover.
        const double fcd = m.Fcd, fyd = m.Fyd, eyd = m.EpsYd, cop = 4;
        ASSERT_NEAR(fcd, 141.1, 0.05);
        ASSERT_NEAR(eyd, fyd / 2100000, 1e-6);
        double Ms_sopra = 0;
        int scostamenti = 0;
        for (int i = 6; i >= 1; --i) {
            SCOPED_TRACE(i);
            const double A = s.AltezzaSez[z(i)], B = s.BaseSez[z(i)], N = s.SforzoNormale[z(i)];
            const double H = i == 1 ? 400 : 320, Ac = A * B, As = s.AreaArmatura[z(i)];
            const double h = std::max(A, B), b = std::min(A, B);
            const double h_sopra = i == 6 ? h : (B > A ? s.BaseSez[z(i + 1)] : s.AltezzaSez[z(i + 1)]);
            const double N_sopra = i == 6 ? 0 : s.SforzoNormale[z(i + 1)];
            const double Ms = Ms_sopra + N_sopra * (h - h_sopra) / 200;
            Ms_sopra = Ms;
            const double nu = N / (Ac * fcd), omega = As * fyd / (Ac * fcd);
            for (const bool forte : {true, false}) {
                SCOPED_TRACE(forte ? "h" : "b");
                const double lato = forte ? h : b;
                const double Me = N * std::max(0.05 * lato, 2.0) / 100;
                const double M1 = forte ? std::max(Me, Ms) : Me;
                const double lambda = H * std::sqrt(12.0) / lato, lim = 15.4 * 0.7 / std::sqrt(nu);
                double e2 = 0;
                if (lambda > lim) {
                    const double kr = std::clamp((1 + omega - nu) / (1 + omega - 0.4), 0.0, 1.0);
                    e2 = kr * eyd / (0.45 * (lato - cop - 1)) * H * H / 10;
                }
                std::string parole;
                const std::vector<double> v =
                    numeri_dopo(momenti, std::to_string(i) + (forte ? " h " : " b ") + rt::number_text(lato) + " ", &parole);
                ASSERT_EQ(v.size(), forte ? 8u : 7u) << momenti;
                std::size_t k = 0;
                EXPECT_NEAR(v[k++], Me / 1000, 0.051);
                if (forte) {
                    EXPECT_NEAR(v[k++], Ms / 1000, 0.051);
                }
                EXPECT_NEAR(v[k++], M1 / 1000, 0.051);
                EXPECT_EQ(parole, std::string(forte ? "" : "\xE2\x80\x94 ") + (forte && Ms > Me ? "scostamento" : "ecc. minima"));
                scostamenti += forte && Ms > Me;
                EXPECT_NEAR(v[k++], lambda, 0.051);
                EXPECT_NEAR(v[k++], lim, 0.051);
                EXPECT_NEAR(v[k++], e2, 0.0051);
                EXPECT_NEAR(v[k++], N * e2 / 100 / 1000, 0.051);
                EXPECT_NEAR(v[k++], (M1 + N * e2 / 100) / 1000, 0.051);
            }
            // The least steel.
            const double forza = sl ? 0.15 * N / fyd : 0.008 * N / ((1 + 0.008 * 15) * 97.5), sezione = 0.003 * Ac;
            std::string regola;
            const std::vector<double> w = numeri_dopo(minima, std::to_string(i) + " ", &regola);
            ASSERT_EQ(w.size(), 4u) << minima;
            EXPECT_NEAR(w[0], forza, 0.0051);
            EXPECT_NEAR(w[1], sezione, 0.0051);
            EXPECT_NEAR(w[2], std::max(forza, sezione), 0.0051);
            EXPECT_NEAR(w[3], As, 0.0051);
            EXPECT_EQ(regola, forza >= sezione ? (sl ? "0,15\xC2\xB7N/fyd" : "0,008\xC2\xB7" "Ac,nec") : "0,003\xC2\xB7" "Ac");
        }
        // The left line under storeys that grow: the offset gives some storey its moment.
        EXPECT_GT(scostamenti, 0);
    }
}

// A 20 % stress reduction on Rck 300 (fck 249): the limits printed are 0.6 · 0.8 · 249 = 119.52
// and 0.45 · 0.8 · 249 = 89.64, each rounded once to one decimal, 119,5 and 89,6; the printed
// quasi-permanent limit reduced (112,1 × 0.8 = 89.68) put 89,7 on the page.
TEST_F(RelazionePilastri, LimitiRidottiLettiDalPdf) {
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
    d.RiduzioneTensione = 20;
    m.KSigCRara = 0.6, m.KSigCQP = 0.45;
    m.SigCLimRara = 149.4, m.SigCLimQP = 112.1;  // as CalcolaMateriali stores them for fck 249
    FinestraRelazionePilastri f;
    const EsitoRelazione e = CreaFileRTFPilastri(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    const std::filesystem::path rtf = rt::map_path(e.File), dir = rtf.parent_path();
    const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
    ASSERT_TRUE(conversione) << conversione.uscita;
    ASSERT_EQ(comando("pdftotext -layout '" + conversione.pdf.string() + "' -", lavori / "limiti.txt"), 0);
    std::istringstream righe(leggi(lavori / "limiti.txt"));
    std::string rara, qp;
    for (std::string l; std::getline(righe, l);) {
        if (l.find("Tensione limite per comb. di carico rara") != std::string::npos) rara = l;
        if (l.find("Tensione limite per comb. di carico quasi perman.") != std::string::npos) qp = l;
    }
    const auto finisce = [](const std::string& l, const std::string& x) {
        const auto fine = l.find_last_not_of(" \t\r");
        return fine != std::string::npos && l.substr(0, fine + 1).ends_with(" " + x);
    };
    EXPECT_TRUE(finisce(rara, "119,5")) << rara;
    EXPECT_TRUE(finisce(qp, "89,6")) << qp;
}

}  // namespace
}  // namespace dunor::test
