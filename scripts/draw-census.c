/* Counts what the renderer is asked to draw: preloaded into a windowed run, it wraps SDL's copy, fill and
   geometry calls and prints, at exit, the draw calls per presented frame and the pixels they cover (in
   screens of the size given by CENSUS_SIZE, default 1280x720; the clear is not counted; what is drawn into
   a smaller target counts its own pixels), and the main thread's own CPU time per frame, present to present
   (median, 99th percentile and worst, the first 60 frames of start-up left out).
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
        atexit(report);
    }
    void* next = dlsym(RTLD_NEXT, name);
    if (next) return next;
    /* The game opens SDL itself, out of the global scope: look in the SDL it has opened. */
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return sdl ? dlsym(sdl, name) : NULL;
}

static void count(float x, float y, float w, float h) {
    const double x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
    const double x1 = x + w > screenW ? screenW : x + w, y1 = y + h > screenH ? screenH : y + h;
    ++calls;
    if (x1 > x0 && y1 > y0) covered += (x1 - x0) * (y1 - y0);
}

/* The game ends with _exit once everything is saved, which runs no atexit handlers: report there too. */
void _exit(int status) {
    static void (*f)(int);
    if (!f) f = (void (*)(int))real("_exit");
    report();
    frames = 0;
    timed = 0;
    f(status);
    __builtin_unreachable();
}

int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d) {
    static int (*f)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
    if (!f) f = real("SDL_RenderCopy");
    if (d)
        count(d->x, d->y, d->w, d->h);
    else
        count(0, 0, screenW, screenH);
    return f(r, t, s, d);
}

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
    static int (*f)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
    if (!f) f = real("SDL_RenderCopyF");
    if (d)
        count(d->x, d->y, d->w, d->h);
    else
        count(0, 0, screenW, screenH);
    return f(r, t, s, d);
}

int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double a,
                      const SDL_FPoint* c, SDL_RendererFlip flip) {
    static int (*f)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double, const SDL_FPoint*,
                    SDL_RendererFlip);
    if (!f) f = real("SDL_RenderCopyExF");
    if (d)
        count(d->x, d->y, d->w, d->h);
    else
        count(0, 0, screenW, screenH);
    return f(r, t, s, d, a, c, flip);
}

int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* d) {
    static int (*f)(SDL_Renderer*, const SDL_FRect*);
    if (!f) f = real("SDL_RenderFillRectF");
    if (d)
        count(d->x, d->y, d->w, d->h);
    else
        count(0, 0, screenW, screenH);
    return f(r, d);
}

int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* d) {
    static int (*f)(SDL_Renderer*, const SDL_Rect*);
    if (!f) f = real("SDL_RenderFillRect");
    if (d)
        count(d->x, d->y, d->w, d->h);
    else
        count(0, 0, screenW, screenH);
    return f(r, d);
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
    return f(r, t, v, n, idx, ni);
}

void SDL_RenderPresent(SDL_Renderer* r) {
    static void (*f)(SDL_Renderer*);
    static double last;
    if (!f) f = real("SDL_RenderPresent");
    ++frames;
    f(r);
    const double now = threadMs();
    if (frames > kSkipFrames && timed < kMaxFrames) frameMs[timed++] = now - last;
    last = now;
}
