package pearlsalon.services;

import java.util.ArrayDeque;
import java.util.Queue;

/** The Java thread on which the services answer, one task at a time and in order. */
final class Worker {
    /** The running task stays at the head, so that empty means idle. */
    private static final Queue<Runnable> tasks = new ArrayDeque<>();

    private static boolean accepting;
    /** The thread of the latest start. One that another has replaced ends. */
    private static Thread thread;

    private Worker() {}

    /** The thread is new, as a new process would have it, and has the rights of the thread that starts it. */
    static synchronized void start() {
        accepting = true;
        thread = new Thread(Worker::work, "services");
        thread.setDaemon(true);
        thread.start();
    }

    /** Finishes the tasks it has, ignores later ones, and lets its thread end. */
    static synchronized void stop() throws InterruptedException {
        accepting = false;
        awaitIdle();
        thread = null;
        Worker.class.notifyAll();
    }

    static synchronized void run(Runnable task) {
        if (accepting) {
            tasks.add(task);
            Worker.class.notifyAll();
        }
    }

    static synchronized void awaitIdle() throws InterruptedException {
        while (!tasks.isEmpty()) {
            Worker.class.wait();
        }
    }

    private static void work() {
        Thread self = Thread.currentThread();
        try {
            for (Runnable task = awaitTask(self); task != null; task = awaitTask(self)) {
                perform(task);
            }
        } catch (InterruptedException e) {
            self.interrupt();
        }
    }

    private static void perform(Runnable task) {
        try {
            task.run();
        } catch (RuntimeException | Error e) {
            // The thread must live on: the main thread may be waiting for it.
            Host.logError("A service failed: " + e);
        } finally {
            finishTask();
        }
    }

    /** Null once the thread is no longer the worker's. */
    private static synchronized Runnable awaitTask(Thread self) throws InterruptedException {
        while (thread == self && tasks.isEmpty()) {
            Worker.class.wait();
        }
        return thread == self ? tasks.peek() : null;
    }

    private static synchronized void finishTask() {
        tasks.remove();
        Worker.class.notifyAll();
    }
}
