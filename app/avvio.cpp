#include "app/avvio.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/dunor.h"
#include "app/registro_finestre.h"
#include "app/splash.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/math.h"
#include "runtime/paths.h"
#include "common/stato.h"
#include "common/stato_unita.h"
#include "platform/pending_pictures.h"
#include "platform/ui/services.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifndef DUNOR_PROGRAM_DIR
#define DUNOR_PROGRAM_DIR "."
#endif

namespace dunor {

namespace {

std::unique_ptr<Programma> g_programma;
std::FILE* g_uscita = nullptr;  // "Dunor.out": open from the start-up to the end of the run

std::string& cartella_programma() {
    static std::string c = [] {
        const char* d = std::getenv("DUNOR_PROGRAM_DIR");
        return std::string(d && *d ? d : DUNOR_PROGRAM_DIR);
    }();
    return c;
}

// Combination factors ψ0, ψ1, ψ2 of the load categories 1 … 13.
constexpr double kPsi[13][3] = {
    {1, 1, 1},       {0.7, 0.5, 0.3}, {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {0.7, 0.7, 0.6},
    {1, 0.9, 0.8},   {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3}, {0, 0, 0},       {0.6, 0.2, 0},
    {0.5, 0.2, 0},   {0.7, 0.5, 0.2}, {0.6, 0.5, 0},
};

// On the first start neither the settings folder nor its files exist: the folder is made and
// the shipped "Dunor.cfg" and "Dunor.ini" are copied into it, never over the user's own. At
// every start the temporaries that a save of them killed half-way left are removed.
void prepara_cartella_impostazioni() {
    std::error_code ec;
    std::filesystem::path cartella;
    try {
        cartella = rt::settings_dir();
    } catch (const rt::Error&) {
        return;  // no home folder: each file the program opens then tells its own failure
    }
    std::filesystem::create_directories(cartella, ec);
    for (const char* nome : {"Dunor.cfg", "Dunor.ini"}) {
        const std::filesystem::path dest = cartella / nome;
        rt::remove_stale_temporaries(dest);
        if (std::filesystem::exists(dest, ec)) continue;
        std::filesystem::copy_file(std::filesystem::path(cartella_programma()) / nome, dest, ec);
    }
}

// The allocator's thresholds, once a run. A run paints pictures of a few megabytes (a view's
// raster, its BMP and PNG, the report's finer copy) and frees them at its end; by default the
// allocator maps such blocks from the system one by one and gives the top of its heap back as
// soon as a little of it is free (until frees have raised its own thresholds), so that the next
// run faults their pages in again. Blocks below 8 MiB are taken from the heap, and its top is
// handed back only when more than 16 MiB of it is free; a closed module that freed more than that
// still hands it back (platform::forget_saved_report_pictures).
void imposta_allocatore() {
#if defined(__GLIBC__)
    static const bool impostato = [] {
        constexpr int kSogliaMappa = 8 << 20, kSogliaRestituzione = 16 << 20;
        return mallopt(M_MMAP_THRESHOLD, kSogliaMappa) == 1 && mallopt(M_TRIM_THRESHOLD, kSogliaRestituzione) == 1;
    }();
    (void)impostato;
#endif
}

}  // namespace

Programma::Programma()
    : dunor(std::make_unique<Dunor>()), splash(std::make_unique<frmSplash>()), info(std::make_unique<FormInfo>()) {}

Programma::~Programma() = default;

Programma& programma() {
    if (!g_programma) g_programma = std::make_unique<Programma>();
    return *g_programma;
}

bool programma_avviato() { return g_programma != nullptr; }

std::string CartellaProgramma() { return cartella_programma(); }
void ImpostaCartellaProgramma(std::string cartella) { cartella_programma() = std::move(cartella); }

void ChiudiFileUscita() {
    if (g_uscita) std::fclose(g_uscita);
    g_uscita = nullptr;
}

void Main() {
    imposta_allocatore();
    prepara_cartella_impostazioni();
    ChiudiFileUscita();
    try {
        g_uscita = std::fopen((rt::settings_dir() / "Dunor.out").c_str(), "wb");
    } catch (const rt::Error&) {
        g_uscita = nullptr;
    }
    Unita.ACapo = "\r\n";
    Unita.PiGreco = rt::kPi;
    for (int c = 1; c <= 13; ++c) {
        Unita.Psi0[static_cast<std::size_t>(c)] = kPsi[c - 1][0];
        Unita.Psi1[static_cast<std::size_t>(c)] = kPsi[c - 1][1];
        Unita.Psi2[static_cast<std::size_t>(c)] = kPsi[c - 1][2];
    }
    programma().splash->Show(platform::vbModal);
}

void TerminaProgramma() {
    if (g_programma) {
        try {
            g_programma->dunor->TerminaEsecuzione();
        } catch (...) {
            // The windows go all the same.
        }
    }
    g_programma.reset();
    // The editors' pictures that no reader asked for yet are left in their files.
    platform::write_pending_pictures();
    ChiudiFileUscita();
}

void MostraInformazioni() { programma().info->Show(platform::vbModal); }

int avvia_programma(platform::Backend& backend) {
    platform::Backend* prima = platform::install_backend(&backend);
    RegistraFinestreDeiModuli();
    Main();
    backend.run_event_loop();
    TerminaProgramma();
    platform::install_backend(prima);
    return 0;
}

}  // namespace dunor
