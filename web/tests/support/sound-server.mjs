// A private PulseAudio server for the browser to play into: its own runtime folder, one
// null sink as the default output, reached through PULSE_SERVER on a private socket.
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export async function startSoundServer() {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'orvanta-pulse-'));
  const socket = path.join(dir, 'native');
  const env = { ...process.env, XDG_RUNTIME_DIR: dir, HOME: dir };
  delete env.DISPLAY;
  const child = spawn('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1',
                                     '--use-pid-file=no', '--disallow-exit',
                                     '-L', 'module-null-sink sink_name=trace',
                                     '-L', `module-native-protocol-unix auth-anonymous=1 socket=${socket}`],
                      { env, stdio: 'ignore' });
  const server = `unix:${socket}`;
  const stop = () => {
    child.kill('SIGKILL');
    rmSync(dir, { recursive: true, force: true });
  };
  for (let i = 0; i < 100; ++i) {
    if (spawnSync('pactl', ['info'], { env: { ...process.env, PULSE_SERVER: server } }).status === 0) {
      return { server, stop };
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  stop();
  throw new Error('pulseaudio did not answer');
}
