package pearlsalon.services;

import java.util.ArrayDeque;
import java.util.Queue;

/** The Java thread on which the services answer, one task at a time and in order. */
final class Worker {
    /** The running task stays at the head, so that empty means idle. */
    private static final Queue<Runnable> tasks = new ArrayDeque<>();

    private static boolean accepting;

    private Worker() {}

    static synchronized void start() {
        accepting = true;
        Thread thread = new Thread(Worker::work, "services");
        thread.setDaemon(true);
        thread.start();
    }

    /** Finishes the tasks it has and ignores later ones. */
    static synchronized void stop() throws InterruptedException {
        accepting = false;
        awaitIdle();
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
        try {
            while (true) {
                perform(awaitTask());
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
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

    private static synchronized Runnable awaitTask() throws InterruptedException {
        while (tasks.isEmpty()) {
            Worker.class.wait();
        }
        return tasks.peek();
    }

    private static synchronized void finishTask() {
        tasks.remove();
        Worker.class.notifyAll();
    }
}
