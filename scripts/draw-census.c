/* Counts what the renderer is asked to draw: preloaded into a windowed run, it wraps SDL's copy, fill and
   geometry calls and prints, at exit, the draw calls per presented frame and the pixels they cover (in
   screens of the size given by CENSUS_SIZE, default 1280x720; the clear is not counted; what is drawn into
   a smaller target counts its own pixels), and the main thread's own CPU time per frame, present to present
   (median, 99th percentile and worst, the first 60 frames of start-up left out).
   With CENSUS_LOG=FILE it also writes a line per call: "C frame target kind texture-size x y w h pixels ms"
   (target 1 while drawing into a texture; ms the call's own CPU time, which means the drawing itself only
   with SDL_RENDER_BATCHING=0, else SDL draws at the present), and per frame "F frame ms" of main thread CPU.
   Build: cc -shared -fPIC -O2 $(sdl2-config --cflags) scripts/draw-census.c -o census.so -ldl
   Use:   LD_PRELOAD=$PWD/census.so build/release/rampflight --run --autoplay --frames 300 */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long calls, frames;
static double covered, screenW = 1280, screenH = 720;
enum { kSkipFrames = 60, kMaxFrames = 100000 };
static double frameMs[kMaxFrames];
static long timed;
static FILE* logFile;
static int onTarget;

static int byValue(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

static void report(void) {
    if (frames > 0)
        fprintf(stderr, "census: %ld frames, %.1f draw calls and %.2f screens of pixels a frame\n", frames,
                (double)calls / frames, covered / frames / (screenW * screenH));
    if (timed > 0) {
        qsort(frameMs, (size_t)timed, sizeof frameMs[0], byValue);
        fprintf(stderr, "census: main thread CPU per frame over %ld frames: median %.2f ms, p99 %.2f ms, worst %.2f ms\n",
                timed, frameMs[timed / 2], frameMs[(long)(timed * 0.99)], frameMs[timed - 1]);
    }
}

/* The calling thread's CPU time in milliseconds. */
static double threadMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void* real(const char* name) {
    static int started;
    if (!started) {
        started = 1;
        const char* size = getenv("CENSUS_SIZE");
        int w, h;
        if (size && sscanf(size, "%dx%d", &w, &h) == 2) {
            screenW = w;
            screenH = h;
        }
        const char* log = getenv("CENSUS_LOG");
        if (log) logFile = fopen(log, "w");
        atexit(report);
    }
    void* next = dlsym(RTLD_NEXT, name);
    if (next) return next;
    /* The game opens SDL itself, out of the global scope: look in the SDL it has opened. */
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return sdl ? dlsym(sdl, name) : NULL;
}

/* Counts a call covering the rectangle (the whole screen without one); its pixels. */
static double count(const SDL_FRect* d) {
    const SDL_FRect whole = {0, 0, (float)screenW, (float)screenH};
    if (!d) d = &whole;
    const double x0 = d->x < 0 ? 0 : d->x, y0 = d->y < 0 ? 0 : d->y;
    const double x1 = d->x + d->w > screenW ? screenW : d->x + d->w;
    const double y1 = d->y + d->h > screenH ? screenH : d->y + d->h;
    const double px = x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0;
    ++calls;
    covered += px;
    return px;
}

static void note(const char* kind, SDL_Texture* t, const SDL_FRect* d, double px, double since) {
    if (!logFile) return;
    int w = 0, h = 0;
    if (t) SDL_QueryTexture(t, NULL, NULL, &w, &h);
    const SDL_FRect none = {0, 0, 0, 0};
    if (!d) d = &none;
    fprintf(logFile, "C %ld %d %s %dx%d %.0f %.0f %.0f %.0f %.0f %.4f\n", frames, onTarget, kind, w, h, d->x, d->y,
            d->w, d->h, px, threadMs() - since);
}

static SDL_FRect* toF(const SDL_Rect* r, SDL_FRect* f) {
    if (!r) return NULL;
    *f = (SDL_FRect){(float)r->x, (float)r->y, (float)r->w, (float)r->h};
    return f;
}

/* The game ends with _exit once everything is saved, which runs no atexit handlers: report there too. */
void _exit(int status) {
    static void (*f)(int);
    if (!f) f = (void (*)(int))real("_exit");
    report();
    if (logFile) fflush(logFile);
    frames = 0;
    timed = 0;
    f(status);
    __builtin_unreachable();
}

int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d) {
    static int (*f)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
    if (!f) f = real("SDL_RenderCopy");
    SDL_FRect fd;
    const double px = count(toF(d, &fd)), since = threadMs();
    const int result = f(r, t, s, d);
    note("copy", t, toF(d, &fd), px, since);
    return result;
}

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
    static int (*f)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
    if (!f) f = real("SDL_RenderCopyF");
    const double px = count(d), since = threadMs();
    const int result = f(r, t, s, d);
    note("copyf", t, d, px, since);
    return result;
}

int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double a,
                      const SDL_FPoint* c, SDL_RendererFlip flip) {
    static int (*f)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double, const SDL_FPoint*,
                    SDL_RendererFlip);
    if (!f) f = real("SDL_RenderCopyExF");
    const double px = count(d), since = threadMs();
    const int result = f(r, t, s, d, a, c, flip);
    note(a != 0 ? "copyex-turned" : "copyex", t, d, px, since);
    return result;
}

int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* d) {
    static int (*f)(SDL_Renderer*, const SDL_FRect*);
    if (!f) f = real("SDL_RenderFillRectF");
    const double px = count(d), since = threadMs();
    const int result = f(r, d);
    note("fillf", NULL, d, px, since);
    return result;
}

int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* d) {
    static int (*f)(SDL_Renderer*, const SDL_Rect*);
    if (!f) f = real("SDL_RenderFillRect");
    SDL_FRect fd;
    const double px = count(toF(d, &fd)), since = threadMs();
    const int result = f(r, d);
    note("fill", NULL, toF(d, &fd), px, since);
    return result;
}

int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int n, const int* idx, int ni) {
    static int (*f)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
    if (!f) f = real("SDL_RenderGeometry");
    double area = 0;
    for (int i = 0; idx && i + 2 < ni; i += 3) {
        const SDL_FPoint a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const double z = ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        area += z < 0 ? -z : z;
    }
    ++calls;
    covered += area;
    const double since = threadMs();
    const int result = f(r, t, v, n, idx, ni);
    note("geometry", t, NULL, area, since);
    return result;
}

void SDL_RenderPresent(SDL_Renderer* r) {
    static void (*f)(SDL_Renderer*);
    static double last;
    if (!f) f = real("SDL_RenderPresent");
    ++frames;
    f(r);
    const double now = threadMs();
    if (frames > kSkipFrames && timed < kMaxFrames) frameMs[timed++] = now - last;
    if (logFile) fprintf(logFile, "F %ld %.3f\n", frames - 1, now - last);
    last = now;
}

int SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
    static int (*f)(SDL_Renderer*, SDL_Texture*);
    if (!f) f = real("SDL_SetRenderTarget");
    onTarget = t != NULL;
    return f(r, t);
}
